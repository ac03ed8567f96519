/*
 * Fills the table of engine classes on first use and answers lookups by name with a class
 * description, a new node or the factory itself. An unknown name gives null from each lookup, so
 * callers must check the result.
 */
#include "engine/core/registry.h"

#include "engine/scene/animated_sprite.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/button.h"
#include "engine/scene/camera_path.h"
#include "engine/scene/color_rect.h"
#include "engine/scene/label.h"
#include "engine/scene/physics.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture_button.h"
#include "engine/scene/touch_button.h"

namespace bc {

ClassRegistry& ClassRegistry::instance() {
    // Built on the first call, so start-up code can register classes without depending on the
    // order in which statics are initialised.
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassRegistry() {
    add<Node>();
    add<Node2D>();
    add<CanvasLayer>();
    add<ParallaxLayer>();
    add<CanvasModulate>();
    add<Sprite>();
    add<AnimatedSprite>();
    add<ColorRect>();
    add<Label>();
    add<TextureButton>();
    add<Button>();
    add<TouchButton>();
    add<ProgressBar>();
    add<Camera2D>();
    add<Path2D>();
    add<PathFollow2D>();
    add<Area2D>();
    add<StaticBody2D>();
    add<KinematicBody2D>();
    add<AnimationPlayer>();
    add<AudioPlayer>();
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.info;
}

std::unique_ptr<Node> ClassRegistry::create(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.make();
}

const ClassRegistry::Factory* ClassRegistry::factory(const std::string& name) const {
    auto it = entries_.find(name);
    // Points into the map entry; std::map leaves entries in place when others are added, so the
    // pointer stays valid.
    return it == entries_.end() ? nullptr : &it->second.make;
}

}  // namespace bc

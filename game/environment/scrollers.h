// The moving decoration of an area: clouds, rain and snow that run endlessly along their own
// looping paths, and background layers that drift against the player's walking.
#pragma once

#include "engine/scene/camera_path.h"
#include "engine/scene/physics.h"
#include "engine/scene/sprite.h"

namespace game {

class global;

// A picture that moves the path follower it rides at a steady speed, looping with it.
class Scroller : public bc::Sprite {
    BC_CLASS(Scroller, bc::Sprite)
public:
    static void bind(bc::ClassBuilder<Scroller>&) {}
    // Units per second along the path.
    virtual double speed() const = 0;
    void ready() override;
    void physics_process(double dt) override;

private:
    bc::PathFollow2D* follower_ = nullptr;
};

// Clouds: near ones (`type` 0) run fastest, far ones (2) slowest; any other `type` stands still.
class LightClouds : public Scroller {
    BC_CLASS(LightClouds, Scroller)
public:
    static void bind(bc::ClassBuilder<LightClouds>& b);
    int type = 0;
    double speed() const override;
};

class Rain : public Scroller {
    BC_CLASS(Rain, Scroller)
public:
    static void bind(bc::ClassBuilder<Rain>&) {}
    double speed() const override { return 3000; }
};

class snow : public Scroller {
    BC_CLASS(snow, Scroller)
public:
    static void bind(bc::ClassBuilder<snow>&) {}
    double speed() const override { return 500; }
};

// A background layer that drifts against the walk: right while the player walks left, left
// while they walk right, gliding to a stop after the walk ends.
class MovingBackGround : public bc::KinematicBody2D {
    BC_CLASS(MovingBackGround, bc::KinematicBody2D)
public:
    static void bind(bc::ClassBuilder<MovingBackGround>& b);

    static constexpr double ACCELERATION = 500;
    static constexpr double DECCELERATION = 500;

    int type = 0;
    double MAX_SPEED = 10;
    double speed = 0;
    int Input_direction = 0;
    int direction = 0;
    double velocity = 0;

    // The full speed of a layer of `type`, in units per second.
    static double max_speed_for(int type);

    void ready() override;
    void process(double dt) override;

private:
    global* g_ = nullptr;
};

}  // namespace game

// Registers every game class with the class registry, once.
#pragma once

namespace game {
void register_all_classes();
}

#pragma once

namespace karn {

class Registry;

/// Tells the running engine the game's behaviours, layers and tags.
void RegisterGame();

/// Registers the game and asks for the boot scene; the next frame shows it.
void StartGame();

// Each subsystem's list of behaviours, in its register.cpp.
void RegisterCore(Registry& registry);
void RegisterControl(Registry& registry);
void RegisterMachines(Registry& registry);
void RegisterStory(Registry& registry);
void RegisterUi(Registry& registry);

}  // namespace karn

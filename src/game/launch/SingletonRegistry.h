#pragma once
// Every singleton slot of the families registers how to empty itself, so that a fresh start of
// the game inside one process (the integration tests boot it many times) begins with empty slots
// and cleared quit flags, as a new process would. The game itself never calls ResetAll.
namespace singleton_registry {

using ResetFunction = void (*)();

// Called once per slot, at its first use.
void Register(ResetFunction reset);
// Empties every registered slot. Objects the slots pointed at are not touched (components belong
// to their scenes; plain Singleton instances are deleted).
void ResetAll();

}  // namespace singleton_registry

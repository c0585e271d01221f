/*
 * Names the states of the manager's tour and the events between them.
 */
#pragma once

namespace vestiq {

enum class ManagerState { Idle, Travelling, Processing, Totalling };

enum class ManagerEvent { Till, Back, Reset };

}  // namespace vestiq

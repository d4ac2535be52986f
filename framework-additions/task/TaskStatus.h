/*
 * Names the stages of a task, from unused to ended.
 */
#pragma once

#include <cstdint>

namespace Varnel {

enum class TaskStatus : std::uint8_t {
    Free = 0,
    Waiting = 1,
    Running = 2,
    Completed = 3,
    Failed = 4,
    Canceled = 5
};

}  // namespace Varnel

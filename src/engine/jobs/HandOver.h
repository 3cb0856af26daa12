#pragma once

// The thread pool and its queues pass work between threads inside a library that the thread checker cannot look into,
// so it would take every hand-over for a race. These tell it where one thread lets go of what it made and another
// takes it up. In any other build they cost nothing.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELMORA_CHECKS_THREADS 1
#endif
#endif

#ifdef VELMORA_CHECKS_THREADS
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace velmora {

/// All that this thread did before is seen by the thread that next calls `TakeOver` with the same token.
inline void HandOver([[maybe_unused]] const void* token)
{
#ifdef VELMORA_CHECKS_THREADS
    __tsan_release(const_cast<void*>(token));
#endif
}

inline void TakeOver([[maybe_unused]] const void* token)
{
#ifdef VELMORA_CHECKS_THREADS
    __tsan_acquire(const_cast<void*>(token));
#endif
}

} // namespace velmora

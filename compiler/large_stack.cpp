#include "compiler/large_stack.h"

#include <malloc.h>
#include <pthread.h>

#include <exception>
#include <new>

namespace velmar {

namespace {

struct Job {
    const std::function<void()>& work;
    std::exception_ptr failure;
};

void* RunJob(void* argument) {
    Job& job = *static_cast<Job*>(argument);
    try {
        job.work();
    } catch (...) {
        job.failure = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void RunOnLargeStack(std::size_t stackBytes, const std::function<void()>& work) {
    // One malloc arena for the whole process: an arena of the thread's own would reserve
    // 64 MB of address space, and whether it did would depend on where mmap happened to
    // place it, so a compilation under a memory limit would fail at random.
    mallopt(M_ARENA_MAX, 1);
    Job job{work, nullptr};
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) throw std::bad_alloc();
    pthread_t thread;
    int failed = pthread_attr_setstacksize(&attributes, stackBytes);
    if (!failed) failed = pthread_create(&thread, &attributes, RunJob, &job);
    pthread_attr_destroy(&attributes);
    if (failed) throw std::bad_alloc();
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace velmar

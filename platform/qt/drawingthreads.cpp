#include "platform/qt/drawingthreads.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>
#include <malloc.h>
#include <pthread.h>

namespace screen {

namespace {

constexpr int pool_threads = 2;              // enough to draw; each costs a descriptor and memory
constexpr int pool_stack = 512 * 1024;       // Qt's span buffers need a few tens of kilobytes
constexpr int start_wait_ms = 5000;          // a thread that has not run by then never will
// Any other thread's stack, instead of the stack limit (commonly 8 MiB) that each thread would
// otherwise take out of the address space.
constexpr std::size_t thread_stack = 1024 * 1024;

// Stacks for the threads that libraries start without asking for a size. A system that does
// not take the default keeps its own, which is ignored on purpose: the threads merely cost more.
void use_small_thread_stacks()
{
    // A thread's first allocation while another holds the heap would make it a heap of its
    // own, 64 MiB of address space reserved at once: under a memory limit the next thread's
    // stack then finds no room. The threads share the one heap instead.
    mallopt(M_ARENA_MAX, 1);  // refused: more address space is taken, ignored on purpose
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&attributes, thread_stack) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

// Each probe holds its thread until every probe runs, so each runs on a thread of its own.
struct Probes {
    QSemaphore started;
    QSemaphore go;
};

}  // namespace

Result<void> prepare_drawing_threads()
{
    use_small_thread_stacks();
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(pool_stack);
    pool->setMaxThreadCount(pool_threads);
    pool->setExpiryTimeout(-1);  // kept: a thread retired now would have to be started again
    auto probes = std::make_shared<Probes>();
    for (int i = 0; i < pool_threads; ++i) {
        pool->start([probes] {
            probes->started.release();
            probes->go.acquire();
        });
    }
    // A probe given to a thread that failed to start never runs; the pool keeps counting that
    // thread, so it never tries to start another in its place.
    int running = 0;
    while (running < pool_threads && probes->started.tryAcquire(1, running == 0 ? start_wait_ms : 200))
        ++running;
    probes->go.release(pool_threads);
    if (running == 0)
        return Refusal(Refusal::Kind::no_memory,
                       "no thread can be started for drawing: is a memory or thread limit too low?");
    return {};
}

}  // namespace screen

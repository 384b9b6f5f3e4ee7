// The allocation-failure sweep: one small whole call through the shared
// library, run again and again in a child process with its k-th allocation
// failing (in one mode that one alone, in the other that one and every later
// one), for every k of the call or an even spread of them. Each run must end
// with the document, the empty text or null, and the process must live.
//
// This program replaces the allocator's entry points for the whole process:
// malloc, calloc, realloc and the aligned forms where the allocator is the C
// library's own, and operator new in every build. Under AddressSanitizer the
// sanitizer owns malloc, so only operator new counts and fails there; its
// leak check still runs at the end of every child.
//
// Given a host that loads the library with dlopen (tests/dlopen_host.c) and
// the library's path, the program then runs that host's sweep on the same
// fixture.
//
// Usage: verdane_allocation_failure [MAX_RUNS_PER_MODE [DLOPEN_HOST LIBRARY]]

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "small_project.h"
#include "test_support.h"
#include "verdane.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERDANE_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VERDANE_UNDER_ASAN 1
#endif

namespace {

// The injection state. `fail_from` is the number of the first allocation to
// fail, counted from 1 while armed; 0 fails none.
std::atomic<bool> armed{false};
std::atomic<long> allocations{0};
long fail_from = 0;
bool fail_every_later = false;

bool next_allocation_fails() noexcept {
    if (!armed.load(std::memory_order_relaxed)) {
        return false;
    }
    const long number = allocations.fetch_add(1, std::memory_order_relaxed) + 1;
    return number == fail_from || (fail_every_later && fail_from != 0 && number > fail_from);
}

void arm(long first_failing, bool every_later) {
    allocations = 0;
    fail_from = first_failing;
    fail_every_later = every_later;
    armed = true;
}

long disarm() {
    armed = false;
    return allocations.load();
}

}  // namespace

#if !defined(VERDANE_UNDER_ASAN)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size) noexcept {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) noexcept {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) noexcept {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** pointer, size_t alignment, size_t size) noexcept {
    void* memory = memalign(alignment, size);
    if (memory == nullptr) {
        return ENOMEM;
    }
    *pointer = memory;
    return 0;
}

void free(void* pointer) noexcept {
    __libc_free(pointer);
}
}

namespace {
// operator new draws on the malloc above, which counts and fails it.
void* allocate(size_t size) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}
void* allocate_aligned(size_t size, std::align_val_t alignment) noexcept {
    return memalign(static_cast<size_t>(alignment), size == 0 ? 1 : size);
}
}  // namespace
#else
namespace {
// The sanitizer's malloc is left alone; operator new counts and fails here.
void* allocate(size_t size) noexcept {
    return next_allocation_fails() ? nullptr : std::malloc(size == 0 ? 1 : size);
}
void* allocate_aligned(size_t size, std::align_val_t alignment) noexcept {
    if (next_allocation_fails()) {
        return nullptr;
    }
    void* memory = nullptr;
    return posix_memalign(&memory, static_cast<size_t>(alignment), size == 0 ? 1 : size) == 0
               ? memory
               : nullptr;
}
}  // namespace
#endif

void* operator new(size_t size) {
    if (void* memory = allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
    if (void* memory = allocate_aligned(size, alignment)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate_aligned(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate_aligned(size, alignment);
}
void operator delete(void* pointer) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, size_t, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(pointer);
}

namespace {

// How a child's call ended: the first OUTCOMES are the good ones; a wrong
// result, and a call that never reached its k-th allocation (the failure
// under test never happened), are failures of the sweep.
enum Outcome { DOCUMENT = 0, EMPTY = 1, NULL_RESULT = 2, WRONG_RESULT = 3, NOT_REACHED = 4 };
constexpr int OUTCOMES = WRONG_RESULT;

struct Fixture {
    std::string project;
    std::string library;
    std::string log;  // each child's standard output and error
};

// One call with the injection armed; the text of a non-null result goes to
// `result`.
long run_call(const Fixture& fixture, long first_failing, bool every_later, std::string* result,
              Outcome* outcome, const std::string* expected) {
    const char* libraries[] = {fixture.library.c_str()};
    arm(first_failing, every_later);
    char* text = process_xml_file_to_json(fixture.project.c_str(), libraries, 1);
    const int error = errno;
    const long count = disarm();
    if (text == nullptr) {
        *outcome = error == ENOMEM ? NULL_RESULT : WRONG_RESULT;
    } else if (text[0] == '\0') {
        *outcome = EMPTY;
    } else {
        *outcome = expected == nullptr || *expected == text ? DOCUMENT : WRONG_RESULT;
        if (result != nullptr) {
            *result = text;
        }
    }
    if (text != nullptr) {
        free_string(text);
    }
    return count;
}

// Sends the child's standard output and error to the fixture's log.
void redirect_output(const Fixture& fixture) {
    const int fd = ::open(fixture.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) {
        std::_Exit(100);
    }
    ::close(fd);
}

void print_log(const Fixture& fixture) {
    const std::string log = verdane::testing::read_file(fixture.log);
    std::fwrite(log.data(), 1, log.size(), stderr);
}

// The number of allocations of one good call and its document, from a child
// in the same state as the children of the sweep.
bool count_good_call(const Fixture& fixture, long* count, std::string* document) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return false;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        redirect_output(fixture);
        std::string result;
        Outcome outcome;
        const long allocated = run_call(fixture, 0, false, &result, &outcome, nullptr);
        const std::string message = std::to_string(allocated) + "\n" + result;
        const bool sent =
            outcome == DOCUMENT && ::write(channel[1], message.data(), message.size()) ==
                                       static_cast<ssize_t>(message.size());
        std::exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string received;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        received.append(buffer, static_cast<size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        print_log(fixture);
        return false;
    }
    const size_t line_end = received.find('\n');
    if (line_end == std::string::npos) {
        return false;
    }
    *count = std::strtol(received.substr(0, line_end).c_str(), nullptr, 10);
    *document = received.substr(line_end + 1);
    return *count > 0 && !document->empty();
}

// Runs the call in a child with allocation `k` failing; the outcome, or -1
// after printing what went wrong.
int run_child(const Fixture& fixture, long k, bool every_later, const std::string& document) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        redirect_output(fixture);
        Outcome outcome;
        const long made = run_call(fixture, k, every_later, nullptr, &outcome, &document);
        // exit, not _exit: the sanitizer's leak check runs at exit.
        std::exit(made < k ? NOT_REACHED : outcome);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        std::fprintf(stderr, "k=%ld: cannot run the child\n", k);
        return -1;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) < OUTCOMES) {
        return WEXITSTATUS(status);
    }
    std::fprintf(stderr, "k=%ld (%s): ", k,
                 every_later ? "that one and every later one" : "that one only");
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "the process died of signal %d (%s)\n", WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) == WRONG_RESULT) {
        std::fprintf(stderr, "a result that is none of the document, the empty text and null\n");
    } else if (WEXITSTATUS(status) == NOT_REACHED) {
        std::fprintf(stderr, "the call made fewer allocations than the good one\n");
    } else {
        std::fprintf(stderr, "the process exited with status %d\n", WEXITSTATUS(status));
    }
    print_log(fixture);
    return -1;
}

// The sweep on a fixture in `folder`; 0 when every run ended well.
int sweep(const verdane::testing::TempDir& folder, int argc, char** argv) {
    const long max_runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    const Fixture fixture{folder.write("project.xml", verdane::testing::PROJECT_XML),
                          folder.write("tavro.xml", verdane::testing::TAVRO_XML),
                          (folder.path() / "child.log").string()};

    long count = 0;
    std::string document;
    if (!count_good_call(fixture, &count, &document)) {
        std::fprintf(stderr, "the call without failures gave no document\n");
        return 1;
    }
    // Every k, or an even spread from 1 to the count.
    const long runs = max_runs > 1 && max_runs < count ? max_runs : count;
    std::printf("one good call: %ld allocations, a document of %zu bytes\n", count,
                document.size());

    int failures = 0;
    for (const bool every_later : {false, true}) {
        long seen[OUTCOMES] = {0, 0, 0};
        for (long i = 0; i < runs; ++i) {
            const long k = runs == count ? i + 1 : 1 + i * (count - 1) / (runs - 1);
            const int outcome = run_child(fixture, k, every_later, document);
            if (outcome < 0) {
                ++failures;
            } else {
                ++seen[outcome];
            }
        }
        std::printf("%s: %ld runs: %ld documents, %ld empty, %ld null\n",
                    every_later ? "the k-th and every later allocation fail"
                                : "only the k-th allocation fails",
                    runs, seen[DOCUMENT], seen[EMPTY], seen[NULL_RESULT]);
    }
    if (argc > 3) {
        std::fflush(nullptr);
        const pid_t host = ::fork();
        if (host == 0) {
            ::execl(argv[2], argv[2], argv[3], fixture.project.c_str(), fixture.library.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        if (host < 0 || ::waitpid(host, &status, 0) != host || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr,
                         "the sweep of the host that loads the library with dlopen failed\n");
            ++failures;
        }
    }
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The folder and its files go with it, whatever way the sweep ends.
        const verdane::testing::TempDir folder;
        return sweep(folder, argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot prepare the sweep: %s\n", error.what());
        return 1;
    }
}

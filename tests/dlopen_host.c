/*
 * The allocation-failure sweep in a host that loads the library with dlopen,
 * as a Python ctypes host does: this program is C and does not link the C++
 * runtime, so the runtime arrives with the library and its thread-local data
 * is allocated at its first use on each thread, by the C library, which ends
 * the process with status 127 when that allocation fails. The library uses
 * that data at the start of a call and of its worker. The sweep runs after a
 * first good call, so the calling thread's data is in place: only the
 * worker's allocation may end the process, and every other failing
 * allocation must leave a result. Every k of the call is run, whatever cap
 * the other sweep is given.
 *
 * Usage: verdane_dlopen_host LIBRARY PROJECT.xml TAVRO.xml
 */

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

/* Allocation `fail_from` (counted from 1 while armed) and every later one fail;
 * with `only_one`, that one alone. */
static volatile int armed;
static long allocations;
static long fail_from;
static int only_one;

static int next_allocation_fails(void) {
    if (!armed) {
        return 0;
    }
    long number = __atomic_add_fetch(&allocations, 1, __ATOMIC_RELAXED);
    return fail_from != 0 && (number == fail_from || (!only_one && number > fail_from));
}

void* malloc(size_t size) {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) {
    if (next_allocation_fails()) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** pointer, size_t alignment, size_t size) {
    void* memory = memalign(alignment, size);
    if (memory == NULL) {
        return ENOMEM;
    }
    *pointer = memory;
    return 0;
}

void free(void* pointer) {
    __libc_free(pointer);
}

typedef char* (*CallFunction)(const char*, const char* const*, size_t);
typedef void (*FreeFunction)(char*);

static CallFunction call;
static FreeFunction release;
static const char* project;
static const char* libraries[1];

/* One call with the injection armed: 0 for a document, 1 for the empty text,
 * 2 for null. */
static int run_call(long first_failing, int that_one_only) {
    allocations = 0;
    fail_from = first_failing;
    only_one = that_one_only;
    armed = 1;
    char* result = call(project, libraries, 1);
    armed = 0;
    int outcome = result == NULL ? 2 : result[0] == '\0' ? 1 : 0;
    if (result != NULL) {
        release(result);
    }
    return outcome;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s LIBRARY PROJECT.xml TAVRO.xml\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    /* ISO C has no conversion from an object pointer to a function pointer;
     * POSIX guarantees that the bytes of dlsym's result serve as one. */
    void* call_symbol = dlsym(library, "process_xml_file_to_json");
    void* release_symbol = dlsym(library, "free_string");
    if (call_symbol == NULL || release_symbol == NULL) {
        fprintf(stderr, "the library lacks its entry points\n");
        return 1;
    }
    memcpy(&call, &call_symbol, sizeof call);
    memcpy(&release, &release_symbol, sizeof release);
    project = argv[2];
    libraries[0] = argv[3];

    /* The count of one good call, in the parent: the C++ runtime's data of
     * the parent's thread is then in place for every child, as after a first
     * call of the host. */
    if (run_call(0, 0) != 0) {
        fprintf(stderr, "the call without failures gave no document\n");
        return 1;
    }
    const long count = allocations;
    int failed = 0;
    for (int that_one_only = 1; that_one_only >= 0; --that_one_only) {
        int ended = 0;
        for (long k = 1; k <= count; ++k) {
            fflush(NULL);
            pid_t child = fork();
            if (child == 0) {
                int quiet = open("/dev/null", O_WRONLY);
                if (quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0) {
                    _exit(100);
                }
                exit(run_call(k, that_one_only));
            }
            int status = 0;
            if (child < 0 || waitpid(child, &status, 0) != child) {
                fprintf(stderr, "k=%ld: cannot run the child\n", k);
                ++failed;
            } else if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
                printf("k=%ld: the C library ended the process\n", k);
                ++ended;
            } else if (!WIFEXITED(status) || WEXITSTATUS(status) > 2) {
                fprintf(stderr, "k=%ld: the process ended with status %#x\n", k, status);
                ++failed;
            }
        }
        printf("%s: %ld runs, %d ended by the C library\n",
               that_one_only ? "only the k-th allocation fails"
                             : "the k-th and every later allocation fail",
               count, ended);
        /* At most the worker's thread-local data: the caller's is in place. */
        if (ended > 1) {
            ++failed;
        }
    }
    printf("%d failed\n", failed);
    return failed == 0 ? 0 : 1;
}

/*
 * verdane: life-cycle assessment of buildings.
 *
 * The library's published C interface. A host passes a project XML file and
 * any number of library XML files (one of them the reference database) and
 * receives one compact JSON document with the calculated tree.
 */
#ifndef VERDANE_H
#define VERDANE_H

#include <stddef.h>

#if defined(VERDANE_BUILDING)
#define VERDANE_EXPORT __attribute__((visibility("default")))
#else
#define VERDANE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Runs one calculation on a worker thread of its own.
 *
 * input_xml_path: the project XML file, a NUL-terminated UTF-8 path; not null.
 * library_xml_paths: library_xml_paths_length NUL-terminated UTF-8 paths, read
 *   in this order; not read at all (and may be null) when the length is 0.
 *
 * Returns a newly allocated NUL-terminated text:
 * - the JSON document, handed over in the memory it was written to, without
 *   a copy;
 * - or the empty text when the calculation stopped: with a fault, or because
 *   memory ran out. A report went to standard error, unless even that could
 *   not be written.
 *
 * Returns NULL in two cases only, and sets errno to tell them apart:
 * - EINVAL: a path is not valid UTF-8, or a pointer that must be read is null;
 *   two "Error: " lines on standard error name the argument, unless memory
 *   is too short to build them;
 * - ENOMEM: memory ran out and not even the empty text could be allocated.
 *
 * A call never ends the process, whatever allocation fails, with one
 * exception: in a process that loaded the C++ runtime with dlopen (a Python
 * ctypes host, say), the C library aborts when it cannot allocate the
 * runtime's data for a thread, which it does at the start of the first call
 * on each thread and at the start of each call's worker.
 *
 * Every non-null result belongs to the caller and must be released with
 * free_string, never with free(). Several threads may call this at once.
 */
VERDANE_EXPORT char* process_xml_file_to_json(const char* input_xml_path,
                                              const char* const* library_xml_paths,
                                              size_t library_xml_paths_length);

/*
 * Releases a text returned by process_xml_file_to_json, the empty one
 * included. Never pass it NULL or anything else.
 */
VERDANE_EXPORT void free_string(char* text);

#ifdef __cplusplus
}
#endif

#endif /* VERDANE_H */

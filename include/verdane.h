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
 * Returns a newly allocated NUL-terminated text: the JSON document, or the
 * empty text when the calculation stopped with a fault (whose report went to
 * standard error). Returns NULL, after two "Error: " lines on standard error,
 * when a path is not valid UTF-8 or a pointer that must be read is null.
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

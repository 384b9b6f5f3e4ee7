/* verdane: the example host, which prints the JSON document of one calculation. */

#include <errno.h>
#include <stdio.h>
#include <unistd.h>
#include <verdane.h>

/*
 * Runs the calculation with standard output pointing at standard error: the
 * library prints the reader's notes ("Skipping: ...") on standard output, and
 * this program's standard output is to hold the document alone. Sets *failed
 * when standard output cannot be set aside or put back.
 */
static char* calculate(int argc, char** argv, int* failed, int* call_errno) {
    *failed = 1;
    *call_errno = 0;
    if (fflush(stdout) != 0) {
        return NULL;
    }
    int document_fd = dup(STDOUT_FILENO);
    if (document_fd < 0) {
        return NULL;
    }
    if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        close(document_fd);
        return NULL;
    }
    /* argv ends with a null pointer, so with no library the array is valid too. */
    errno = 0;
    char* json =
        process_xml_file_to_json(argv[1], (const char* const*)(argv + 2), (size_t)(argc - 2));
    *call_errno = errno;
    int restored = fflush(stdout) == 0 && dup2(document_fd, STDOUT_FILENO) >= 0;
    close(document_fd);
    *failed = !restored;
    return json;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROJECT.xml [LIBRARY.xml ...]\n", argv[0]);
        return 2;
    }
    int failed = 0;
    int call_errno = 0;
    char* json = calculate(argc, argv, &failed, &call_errno);
    if (failed) {
        if (json != NULL) {
            free_string(json);
        }
        fprintf(stderr, "verdane: cannot set standard output aside for the calculation\n");
        return 1;
    }
    if (json == NULL) {
        if (call_errno == ENOMEM) {
            fprintf(stderr, "verdane: out of memory, the calculation gave no result\n");
        } else {
            fprintf(stderr, "verdane: a path is not valid UTF-8 (see the lines above)\n");
        }
        return 1;
    }
    if (json[0] == '\0') {
        free_string(json);
        fprintf(stderr, "verdane: the calculation stopped (see the report above)\n");
        return 1;
    }
    /* The document is one line without a line break; a terminal wants one. */
    int written = fputs(json, stdout) != EOF && putchar('\n') != EOF && fflush(stdout) == 0;
    free_string(json);
    if (!written) {
        fprintf(stderr, "verdane: cannot write the document to standard output\n");
        return 1;
    }
    return 0;
}

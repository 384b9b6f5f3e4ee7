/* verdane: the example host, which prints the JSON document of one calculation. */

#include <stdio.h>
#include <verdane.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROJECT.xml [LIBRARY.xml ...]\n", argv[0]);
        return 2;
    }
    /* argv ends with a null pointer, so with no library the array is valid too. */
    char* json =
        process_xml_file_to_json(argv[1], (const char* const*)(argv + 2), (size_t)(argc - 2));
    if (json == NULL) {
        fprintf(stderr, "verdane: the project path is not valid UTF-8\n");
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

/* host IN.docx OUT.docx: imports a document and exports it again. */
#include <fcntl.h>
#include <kvdocx_host.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 64;

    /* The fields not named here start as 0, which stands for no window, no link directories and
       the default set of field names. */
    HostInfoBlock info = {.HostVersion = KV_HIGHEST_HOST_VERSION, .OptionFlags = KV_OPTION_HYPERLINK_FIELDS};
    KvGlobal document = 0;
    const KvFile input = open(argv[1], O_RDONLY);
    uint16_t result = KV_Import(0, input, NULL, &document, &info, 0);
    close(input);
    if (result != KV_SUCCESS)
        return result;
    printf("%u bytes, a page of %d x %d twips\n", KvGlobalSize(document), info.PageWidth, info.PageHeight);

    uint32_t size = 0;
    const KvFile output = open(argv[2], O_WRONLY | O_CREAT, 0666);
    /* The import filled in the page of this same info, so the export gets the document's own page
       size and margins back. */
    result = KV_Export(document, output, NULL, &info, &size);
    close(output);
    KvGlobalFree(document);
    return result;
}

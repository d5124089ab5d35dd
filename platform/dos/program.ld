/* An MZ executable of two segments, code and then data, each addressed from 0. DOS relocates the
 * header's SS by itself and the start-up takes DS from it, so the program has no relocations. */

ENTRY(start)

segment_size = 0x10000;
header_size = 32;
stack_size = 8192;

SECTIONS
{
    .header 0 : AT(0)
    {
        SHORT(0x5A4D)                    /* "MZ" */
        SHORT(file_size % 512)
        SHORT((file_size + 511) / 512)
        SHORT(0)                         /* relocations */
        SHORT(header_size / 16)
        SHORT(extra_paragraphs)          /* least and most memory beyond the file: asking */
        SHORT(extra_paragraphs)          /* for no more leaves the rest to a child program */
        SHORT(code_paragraphs)           /* SS */
        SHORT(stack_top)                 /* SP */
        SHORT(0)                         /* checksum */
        SHORT(start)                     /* IP */
        SHORT(0)                         /* CS */
        SHORT(28)                        /* where the relocations would be */
        SHORT(0)                         /* overlay */
        LONG(0)
    }

    .text 0 : AT(header_size)
    {
        *(.text .text.*)
        . = ALIGN(16);
    }

    .data 0 : AT(header_size + SIZEOF(.text))
    {
        LONG(0)                          /* no object may have the null address */
        *(.rodata .rodata.* .data .data.*)
        . = ALIGN(16);
    }

    .bss (NOLOAD) :
    {
        *(.bss .bss.* COMMON)
        . = ALIGN(16);
    }

    .constructors (NOLOAD) : { KEEP(*(.init_array* .ctors*)) }

    /DISCARD/ : { *(.comment .note* .eh_frame) }
}

code_paragraphs = SIZEOF(.text) / 16;
file_size = header_size + SIZEOF(.text) + SIZEOF(.data);
bss_start = ADDR(.bss);
bss_size = SIZEOF(.bss);
stack_top = ADDR(.bss) + SIZEOF(.bss) + stack_size;
extra_paragraphs = (stack_top - SIZEOF(.data)) / 16;

ASSERT(SIZEOF(.text) <= segment_size, "the code has outgrown its 64 KiB segment")
ASSERT(stack_top < segment_size, "the data and the stack have outgrown their 64 KiB segment")
ASSERT(SIZEOF(.constructors) == 0, "a global needs a constructor, and nothing runs those on DOS")

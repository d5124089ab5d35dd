/* What C++ cannot say: the start-up, the interrupt entries, and the ways out of our two segments.
 *
 * The compiler's code is 32-bit code that runs in real mode. It assumes DS = ES = SS, a zero upper
 * half of ESP and a clear direction flag, and it pushes four bytes for every call and argument. */

        .code16

        .set ENTRY_STACK_SIZE, 1024

        .bss
        .balign 4
        .globl psp_segment, code_segment, data_segment
entry_stacks:           .skip 3 * ENTRY_STACK_SIZE
psp_segment:            .skip 2
code_segment:           .skip 2
data_segment:           .skip 2

        .section .rodata
        .balign 2
        .globl interrupt_entries, critical_error_entry
interrupt_entries:      .word entry_0, entry_1, entry_2
critical_error_entry:   .word fail_the_call

        .text

/* Brings about what the compiler assumes, once SS is ours. */
        .macro restore_assumptions
        pushw   %ss
        popw    %ds
        pushw   %ss
        popw    %es
        movzwl  %sp, %esp
        cld
        .endm

/* DOS comes here with the stack that the header names, and the PSP in DS. */
        .globl start
start:
        movw    %ds, %dx
        restore_assumptions
        movw    $bss_start, %di
        movw    $bss_size, %cx
        xorb    %al, %al
        rep stosb
        movw    %dx, psp_segment
        movw    %cs, code_segment
        movw    %ss, data_segment
        fninit
        calll   main
        movb    $0x4C, %ah
        int     $0x21

        .macro entry index
entry_\index:
        pushal
        movw    $interrupt_handlers + 4 * \index, %bx
        movw    $entry_stacks + ENTRY_STACK_SIZE * (\index + 1), %cx
        jmp     call_handler
        .endm

        entry 0
        entry 1
        entry 2

/* Calls the handler at BX. An interrupt that finds a foreign stack moves to the one that ends at
 * CX. One that finds ours stays on it. No handler may be entered again while it runs, so the one
 * for Ctrl-C makes no call at which DOS looks for another. */
call_handler:
        pushw   %ds
        pushw   %es
        movw    %ss, %si                /* the handler keeps SI and EDI */
        movl    %esp, %edi
        movw    %cs, %ax
        addw    $code_paragraphs, %ax
        cmpw    %ax, %si
        je      1f
        movw    %ax, %ss
        movw    %cx, %sp
1:      restore_assumptions
        calll   *(%bx)
        movw    %si, %ss
        movl    %edi, %esp
        popw    %es
        popw    %ds
        popal
        iretw

/* The answer "Fail" to a critical error. */
fail_the_call:
        movb    $3, %al
        iretw

/* void raise_interrupt(uint32_t number, Registers* registers)
 *
 * INT takes no variable, so this builds the frame that INT would and goes through the vector. */
        .globl raise_interrupt
raise_interrupt:
        pushal
        movw    36(%esp), %bx
        movw    40(%esp), %bp
        pushw   %bp
        shlw    $2, %bx
        xorw    %ax, %ax
        movw    %ax, %es
        pushfw
        pushw   %cs
        pushw   $1f
        pushl   %es:(%bx)
        movw    0(%bp), %ax
        movw    2(%bp), %bx
        movw    4(%bp), %cx
        movw    6(%bp), %dx
        movw    8(%bp), %si
        movw    10(%bp), %di
        movw    12(%bp), %ds
        movw    14(%bp), %es
        cli
        lretw
1:      sti                             /* some services return without restoring the flags */
        popw    %bp
        movw    %ax, 0(%bp)
        movw    %bx, 2(%bp)
        movw    %cx, 4(%bp)
        movw    %dx, 6(%bp)
        movw    %si, 8(%bp)
        movw    %di, 10(%bp)
        movw    %ds, 12(%bp)
        movw    %es, 14(%bp)
        pushfw
        popw    16(%bp)
        restore_assumptions
        popal
        retl

/* uint16_t peek(FarPointer address) */
        .globl peek
peek:
        pushw   %es
        pushw   %bx
        lesw    8(%esp), %bx
        movzwl  %es:(%bx), %eax
        popw    %bx
        popw    %es
        retl

        .section .note.GNU-stack, "", @progbits

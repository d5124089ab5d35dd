# The host's own g++ and ld, making real-mode code for a 386.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_ASM_FLAGS_INIT "-m16")
string(JOIN " " CMAKE_CXX_FLAGS_INIT
    -m16 -march=i386 -fno-pie -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -fno-stack-protector -fno-asynchronous-unwind-tables -fcf-protection=none
    -ffunction-sections -fdata-sections)

# No C library and no libgcc: both are protected-mode code. The link goes by way of ELF, because ld
# gets the addresses of inline variables wrong, silently, when it writes a flat binary itself.
string(JOIN " " link_elf
    <CMAKE_LINKER> -m elf_i386 --gc-sections --no-check-sections
    -T "\"${CMAKE_CURRENT_LIST_DIR}/program.ld\""
    <OBJECTS> --start-group <LINK_LIBRARIES> --end-group -o <TARGET>)
set(CMAKE_CXX_LINK_EXECUTABLE ${link_elf} "objcopy -O binary <TARGET>")

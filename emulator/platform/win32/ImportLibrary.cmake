# Ondrixal.lib, the import library, made again from the DLL's exports:
# ld's own, under kill-at, names the 32-bit functions without their @n, so
# a caller that declares them __stdcall (as Ondrixal.h does) would not link.
# Made with dlltool from the decorated names (Name@8) and kill-at, it
# carries the names a caller's compiler asks for and imports the plain ones.
#   cmake -DDEF=<the def ld wrote> -DDLL=Ondrixal.dll -DLIB=<Ondrixal.lib> -DDLLTOOL=<dlltool> -P ImportLibrary.cmake
file(STRINGS "${DEF}" lines REGEX "^[ \t]+[A-Za-z_]")
set(decorated "LIBRARY ${DLL}\nEXPORTS\n")
foreach(line IN LISTS lines)
    # "    Name = Name@8 @1": the decorated name after the '='; on 64-bit
    # Windows, "    Name @1", the plain name alone.
    if(line MATCHES "^[ \t]*[A-Za-z_0-9]+[ \t]*=[ \t]*([A-Za-z_0-9@]+)")
        string(APPEND decorated "    ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^[ \t]*([A-Za-z_0-9]+)")
        string(APPEND decorated "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
get_filename_component(dir "${LIB}" DIRECTORY)
file(WRITE "${dir}/Ondrixal-decorado.def" "${decorated}")
execute_process(COMMAND "${DLLTOOL}" --kill-at --def "${dir}/Ondrixal-decorado.def" --dllname "${DLL}" --output-lib "${LIB}"
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "dlltool could not make ${LIB}")
endif()

# SQLite for Windows, built from its amalgamation (Debian has no mingw
# SQLite): ONDRIXAL_SQLITE_SOURCE is the folder holding sqlite3.c and
# sqlite3.h, which scripts/windows.sh takes from a registry package and
# checks against the checksums it notes. Built with the options of
# Debian's libsqlite3 that the memory depends on: WAL with its shared
# memory, full synchronous writes, 4 KiB pages, serialized threading,
# secure delete and temporaries in files; no extension loading.
set(ONDRIXAL_SQLITE_SOURCE "" CACHE PATH "The folder of the SQLite amalgamation (sqlite3.c, sqlite3.h)")
if(NOT EXISTS "${ONDRIXAL_SQLITE_SOURCE}/sqlite3.c")
    message(FATAL_ERROR "ONDRIXAL_SQLITE_SOURCE must name the folder of sqlite3.c (scripts/windows.sh brings it)")
endif()
add_library(ondrixal_sqlite STATIC ${ONDRIXAL_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(ondrixal_sqlite SYSTEM PUBLIC ${ONDRIXAL_SQLITE_SOURCE})
target_compile_definitions(ondrixal_sqlite PRIVATE
    SQLITE_THREADSAFE=1
    SQLITE_DEFAULT_PAGE_SIZE=4096
    SQLITE_DEFAULT_SYNCHRONOUS=2
    SQLITE_DEFAULT_WAL_SYNCHRONOUS=2
    SQLITE_DEFAULT_WAL_AUTOCHECKPOINT=1000
    SQLITE_DEFAULT_MMAP_SIZE=0
    SQLITE_SECURE_DELETE
    SQLITE_TEMP_STORE=1
    SQLITE_OMIT_LOAD_EXTENSION)
# The amalgamation is not our code: optimised whatever the build type, and
# without our warnings.
target_compile_options(ondrixal_sqlite PRIVATE -O2 -w)
add_library(SQLite::SQLite3 ALIAS ondrixal_sqlite)

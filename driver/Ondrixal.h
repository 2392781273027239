/*
 * The fiscal printer driver library as its callers see it: libOndrixal.so on
 * Linux, Ondrixal.dll on Windows. For C and C++.
 *
 * Every function returns the driver's return code: 1 executed, 0
 * communication error, -1 to -8 other failures. After a return code of 1,
 * Tarvonix_FI_RetornoImpressora reads the printer's status triple (ACK, ST1,
 * ST2).
 *
 * The calling convention is the one such drivers have on each system: on
 * 32-bit Windows __stdcall (WINAPI; the callee clears the stack), the names
 * exported plain, with no leading underscore and no @n; on 64-bit Windows
 * and on Linux the system's one convention. A program that binds the
 * functions itself, with GetProcAddress or dlsym, declares its pointers with
 * ONDRIXAL_CALL, or takes the <name>_t types below:
 *
 *     Tarvonix_FI_LeituraX_t leituraX =
 *         (Tarvonix_FI_LeituraX_t)GetProcAddress(dll, "Tarvonix_FI_LeituraX");
 */
#ifndef ONDRIXAL_H
#define ONDRIXAL_H

#include "OndrixalFunctions.h"

#if defined(_WIN32) && !defined(_WIN64)
#define ONDRIXAL_CALL __stdcall
#else
#define ONDRIXAL_CALL
#endif

#if defined(_WIN32)
#if defined(ONDRIXAL_BUILDING_DLL)
#define ONDRIXAL_API __declspec(dllexport)
#else
#define ONDRIXAL_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define ONDRIXAL_API __attribute__((visibility("default")))
#else
#define ONDRIXAL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define ONDRIXAL_DECLARE(name, params, args)                                                                           \
    ONDRIXAL_API int32_t ONDRIXAL_CALL name params;                                                                    \
    typedef int32_t(ONDRIXAL_CALL* name##_t) params;
ONDRIXAL_FUNCTIONS(ONDRIXAL_DECLARE)
#undef ONDRIXAL_DECLARE

#ifdef __cplusplus
}
#endif

#endif

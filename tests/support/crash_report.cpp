#include "support/crash_report.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace ox::test {
namespace {

constexpr int kMostFrames = 48;

// Writes straight to the handle: the C runtime's state may be what broke.
void Write(const char* text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(strlen(text)), &written, nullptr);
}

void WriteFrame(int number, DWORD_PTR address) {
  HMODULE module = nullptr;
  char line[MAX_PATH + 96];
  char path[MAX_PATH] = "?";
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(address), &module)) {
    GetModuleFileNameA(module, path, sizeof path);
  }
  const DWORD_PTR offset = address - reinterpret_cast<DWORD_PTR>(module);
  snprintf(line, sizeof line, "ox-crash: frame %d %s+0x%llx\n", number, path, static_cast<unsigned long long>(offset));
  Write(line);
}

// The stack being walked: the current thread's, unless another thread's is reported.
struct StackBounds {
  DWORD_PTR low = 0;
  DWORD_PTR high = 0;
};
StackBounds walkedStack;

bool OnStack(DWORD_PTR address) {
  if (walkedStack.high) return address >= walkedStack.low && address + 2 * sizeof(void*) <= walkedStack.high;
  const auto* block = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
  return address >= reinterpret_cast<DWORD_PTR>(block->StackLimit) &&
         address + 2 * sizeof(void*) <= reinterpret_cast<DWORD_PTR>(block->StackBase);
}

// Walks the stack from a context. Return addresses are reported one byte back, inside their call.
void WriteStack(CONTEXT context) {
#if defined(_M_X64) || defined(__x86_64__)
  for (int frame = 0; frame < kMostFrames && context.Rip; ++frame) {
    WriteFrame(frame, context.Rip - (frame ? 1 : 0));
    DWORD64 imageBase = 0;
    if (RUNTIME_FUNCTION* entry = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr)) {
      void* handlerData = nullptr;
      DWORD64 establisher = 0;
      RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, entry, &context, &handlerData, &establisher, nullptr);
    } else {  // a leaf function: the return address is on top of the stack
      if (!OnStack(context.Rsp)) break;
      context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
      context.Rsp += 8;
    }
  }
#else
  // The debug build keeps frame pointers.
  DWORD_PTR pc = context.Eip, frame = context.Ebp;
  for (int number = 0; number < kMostFrames && pc; ++number) {
    WriteFrame(number, pc - (number ? 1 : 0));
    if (!OnStack(frame)) break;
    const auto* record = reinterpret_cast<const DWORD_PTR*>(frame);
    if (record[0] <= frame) break;
    pc = record[1];
    frame = record[0];
  }
#endif
}

const char* Describe(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "access violation";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return "illegal instruction (in the debug build: an undefined-behaviour check trapped)";
    case EXCEPTION_STACK_OVERFLOW:
      return "stack overflow";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "integer division by zero";
    case EXCEPTION_BREAKPOINT:
      return "breakpoint";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
      return "array bounds exceeded";
    default:
      return "unhandled exception";
  }
}

void (*crashHook)() = nullptr;

[[noreturn]] void End(UINT status) {
  if (void (*hook)() = std::exchange(crashHook, nullptr)) hook();
  TerminateProcess(GetCurrentProcess(), status);
  for (;;) ExitProcess(status);
}

LONG WINAPI ReportException(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  char line[256];
  snprintf(line, sizeof line, "\nox-crash: %s, exception 0x%08lX\n", Describe(code), static_cast<unsigned long>(code));
  Write(line);
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (code == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2) {
    const ULONG_PTR kind = record.ExceptionInformation[0];
    snprintf(line, sizeof line, "ox-crash: %s address 0x%llx\n",
             kind == 0   ? "reading"
             : kind == 1 ? "writing"
                         : "executing",
             static_cast<unsigned long long>(record.ExceptionInformation[1]));
    Write(line);
  }
  WriteStack(*exception->ContextRecord);
  End(code ? code : 1);
}

// The debug build's undefined-behaviour checks trap with an illegal instruction. The system runs window procedures
// and other callbacks under handlers of its own that swallow an exception raised inside them and abandon the frames
// between (their references and handles are then never released), so such a trap is reported when it is raised,
// not when nothing else handled it.
LONG WINAPI ReportTrap(EXCEPTION_POINTERS* exception) {
  if (exception->ExceptionRecord->ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION) return EXCEPTION_CONTINUE_SEARCH;
  return ReportException(exception);
}

void ReportHere(const char* what) {
  char line[256];
  snprintf(line, sizeof line, "\nox-crash: %s\n", what);
  Write(line);
  CONTEXT context{};
  RtlCaptureContext(&context);
  WriteStack(context);
}

void ReportAbort(int) {
  ReportHere("abort() was called (a failed assertion or a standard library check)");
  End(3);
}

void ReportTerminate() {
  ReportHere("std::terminate() was called (an exception escaped, or a noexcept function threw)");
  End(3);
}

}  // namespace

void SetCrashHook(void (*hook)()) { crashHook = hook; }

void ReportThreadStack(HANDLE thread) {
  if (SuspendThread(thread) == static_cast<DWORD>(-1)) return;
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  if (GetThreadContext(thread, &context)) {
#if defined(_M_X64) || defined(__x86_64__)
    const DWORD_PTR top = context.Rsp;
#else
    const DWORD_PTR top = context.Esp;
#endif
    // The committed part of a stack runs from near its top to its base.
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(reinterpret_cast<void*>(top), &region, sizeof region)) {
      walkedStack = {top, reinterpret_cast<DWORD_PTR>(region.BaseAddress) + region.RegionSize};
      WriteStack(context);
      walkedStack = {};
    }
  }
  ResumeThread(thread);
}

void InstallCrashReport() {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(ReportException);
  AddVectoredExceptionHandler(1, ReportTrap);
  std::signal(SIGABRT, ReportAbort);
  // A console program's abort() only prints a line before raising SIGABRT: no box to wait on. (msvcrt, the C
  // runtime that MinGW links, has no _set_abort_behavior to turn even that off.)
  std::set_terminate(ReportTerminate);
}

}  // namespace ox::test

#!/usr/bin/env python3
# Writes browser_stubs.h: for each browser interface that the test double serves, a base class whose methods
# (the interface's own and those of its bases up to IDispatch) all answer E_NOTIMPL, so that the double only
# writes the methods the library calls. Run with the MinGW include folder: make_stubs.py /usr/share/mingw-w64/include
import re
import sys

INTERFACES = ["IWebBrowser2", "IHTMLDocument2", "IHTMLElement", "IHTMLBodyElement", "IHTMLTxtRange",
              "IHTMLSelectionObject"]
folder = sys.argv[1]
text = "".join(open(f"{folder}/{name}").read() for name in ("mshtml.h", "exdisp.h"))


def own_methods(name):
    found = re.search(r"\n" + name + r" : public (\w+)\s*\{(.*?)\n\};", text, re.S)
    methods = [(m.group(1), " ".join(m.group(2).split()))
               for m in re.finditer(r"virtual HRESULT STDMETHODCALLTYPE (\w+)\((.*?)\) = 0;", found.group(2), re.S)]
    return found.group(1), methods


out = ["// Written by make_stubs.py from the MinGW headers: do not edit.",
       "// Bases for the browser test double whose methods all answer E_NOTIMPL.", "#pragma once",
       "#include <exdisp.h>", "#include <mshtml.h>", "", "#pragma GCC diagnostic push",
       "#pragma GCC diagnostic ignored \"-Wunused-parameter\"",
       "#pragma GCC diagnostic ignored \"-Wwritable-strings\"", "", "namespace oxhost::browser {", ""]
# IDispatch's own methods, once for every interface.
out.append("// The methods of IDispatch, for an interface derived from it.")
out.append("template <class Interface>")
out.append("class DispatchStub : public Interface {")
out.append(" public:")
out.append("  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }")
out.append("  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }")
out.append("  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override "
           "{ return E_NOTIMPL; }")
out.append("  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, "
           "UINT*) override { return E_NOTIMPL; }")
out.append("};")
out.append("")
for name in INTERFACES:
    chain, current = [], name
    while current not in ("IDispatch", "IUnknown"):
        base, methods = own_methods(current)
        chain = methods + chain
        current = base
    out.append(f"class {name[1:]}Stub : public DispatchStub<{name}> {{")
    out.append(" public:")
    for method, params in chain:
        out.append(f"  HRESULT STDMETHODCALLTYPE {method}({params}) override {{ return E_NOTIMPL; }}")
    out.append("};")
    out.append("")
out.append("}  // namespace oxhost::browser")
out.append("")
out.append("#pragma GCC diagnostic pop")
import os
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "browser_stubs.h"), "w").write("\n".join(out) + "\n")

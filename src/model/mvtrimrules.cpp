#include "model/mvtrimrules.h"

namespace {

// A plain pointer, constant-initialised: the editing layer may install its rules while the
// libraries are still being loaded.
const MvTrimRules* g_installed = nullptr;

} // namespace

MvTrimRules::~MvTrimRules()
{
    if (g_installed == this)
        g_installed = nullptr;
}

const MvTrimRules* MvTrimRules::installed()
{
    return g_installed;
}

void MvTrimRules::install(const MvTrimRules* rules)
{
    g_installed = rules;
}

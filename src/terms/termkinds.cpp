#include "terms/termkinds.h"

namespace tabulix {

const std::vector<TermKind>& TermKindCatalogue()
{
    static const std::vector<TermKind> catalogue;
    return catalogue;
}

const QStringList& ParameterOptionTexts()
{
    static const QStringList texts;
    return texts;
}

double ApplyParameterOption(double x, int)
{
    return x;
}

double TermValue(double x, int, int)
{
    return x;
}

DomainCheck CheckColumnDomain(int, int, const Vector&, int, int)
{
    return {};
}

} // namespace tabulix

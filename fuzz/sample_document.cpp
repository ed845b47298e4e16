// Writes the document that uses every feature to stdout, as the one seed that is always there.
#include "support/every_feature.h"

#include <iostream>

int main()
{
    std::cout << kvdocx::test::EveryFeatureDocument().Build();
}

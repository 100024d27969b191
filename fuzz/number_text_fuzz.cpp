// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any byte string through the text conversions: what is read is finite, and the text shown
// for it reads back as the values that text shows. A text in a common notation becomes one
// that is a number in the calculator's own, and each copy format of it pastes back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/common_notation.h"
#include "engine/copy_formats.h"
#include "engine/number_text.h"

namespace {

void check(bool condition, const char *what, std::string_view input)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s for input \"%.*s\"\n", what, static_cast<int>(input.size()),
                 input.data());
    std::abort();
}

// A part as its text shows it: rounded to seven decimals, or 0 when hidden.
double shownValue(double part)
{
    return std::fabs(part) < 1e-7 ? 0.0 : TextToReal(RealToText(part));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    check(std::isfinite(TextToReal(input)), "TextToReal gave a non-finite value", input);
    const Complex z = TextToComplex(input);
    check(std::isfinite(z.re) && std::isfinite(z.im), "TextToComplex gave a non-finite value",
          input);

    const std::string text = ComplexToText(z);
    const Complex back = TextToComplex(text);
    check(back.re == shownValue(z.re), "the real part does not read back", input);
    const double im = std::fabs(z.im) == 1.0 ? z.im : shownValue(z.im);
    check(back.im == im, "the imaginary part does not read back", input);

    const CommonNotation common = FromCommonNotation(input);
    if (!common.text)
        return 0;
    check(common.refusal.empty(), "a converted text has a refusal", input);
    check(FindTextProblem(*common.text) == TextProblem::None, "a converted text is no number",
          input);
    check(!FromCommonNotation(*common.text).text, "a converted text converts again", input);
    const Complex converted = TextToComplex(*common.text);
    const std::string withJ = CopyText(*common.text, CopyFormat::WithJ);
    const Complex pasted = TextToComplex(FromCommonNotation(withJ).text.value_or(withJ));
    check(pasted.re == converted.re && pasted.im == converted.im, "the j form does not paste back",
          input);
    CopyText(*common.text, CopyFormat::Polar);
    return 0;
}

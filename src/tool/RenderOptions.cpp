#include "RenderOptions.h"

#include <charconv>
#include <optional>

namespace zelbrin::tool {

namespace {

// A whole decimal number, digits only (no sign, no spaces), within [lo, hi].
std::optional<int64_t> ParseWhole(const std::string& text, int64_t lo, int64_t hi)
{
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    for (char ch : text)
        if (ch < '0' || ch > '9')
            return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

bool ParseSize(const std::string& text, int32_t& width, int32_t& height)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const auto w = ParseWhole(text.substr(0, x), 1, MaxSide);
    const auto h = ParseWhole(text.substr(x + 1), 1, MaxSide);
    if (!w || !h)
        return false;
    width = static_cast<int32_t>(*w);
    height = static_cast<int32_t>(*h);
    return true;
}

// A user's text as it may appear in a one-line message: control and other
// non-printable bytes shown as \xNN.
std::string Shown(const std::string& text)
{
    std::string out;
    for (unsigned char ch : text) {
        if (ch >= 0x20 && ch < 0x7F) {
            out += static_cast<char>(ch);
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return "'" + out + "'";
}

ParseResult Fail(std::string message)
{
    ParseResult result;
    result.Error = std::move(message);
    return result;
}

}  // namespace

std::string UsageText()
{
    return "Usage: zelbrin-render COMMAND [OPTIONS]\n"
           "Draws the standing electron wave of The Zelbrin Atom without a display.\n"
           "\n"
           "Commands:\n"
           "  points            print the 121 wave points as CSV lines i,x,y\n"
           "  png -o FILE       write the picture as a PNG image\n"
           "\n"
           "Options:\n"
           "  --quantum N       quantum number, a whole number from 1 to 10 (default 4)\n"
           "  --steps S         animation steps from phase 0, 0 to 2147483647 (default 0)\n"
           "  --size WxH        picture size in pixels, 1 to 8192 a side (default 294x281)\n"
           "  -o, --output FILE where the picture command writes\n"
           "  --help            show this help and exit\n"
           "  --version         show the version and exit\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args)
{
    RenderOptions options;
    bool haveCommand = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.Action = Command::Help;
            return {true, options, {}};
        }
        if (arg == "--version") {
            options.Action = Command::Version;
            return {true, options, {}};
        }
        const bool takesValue = arg == "--quantum" || arg == "--steps" || arg == "--size" || arg == "-o" ||
                                arg == "--output";
        if (takesValue) {
            if (i + 1 >= args.size())
                return Fail("option " + Shown(arg) + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--quantum") {
                const auto n = ParseWhole(value, 1, 10);
                if (!n)
                    return Fail("--quantum must be a whole number from 1 to 10, not " + Shown(value));
                options.QuantumNumber = static_cast<int32_t>(*n);
            } else if (arg == "--steps") {
                const auto s = ParseWhole(value, 0, MaxSteps);
                if (!s)
                    return Fail("--steps must be a whole number from 0 to 2147483647, not " + Shown(value));
                options.Steps = *s;
            } else if (arg == "--size") {
                if (!ParseSize(value, options.Width, options.Height))
                    return Fail("--size must be WxH with each side from 1 to 8192, not " + Shown(value));
            } else {
                if (value.empty())
                    return Fail("option " + Shown(arg) + " needs a file name");
                options.Output = value;
            }
            continue;
        }
        if (!arg.empty() && arg[0] == '-')
            return Fail("unknown option " + Shown(arg));
        if (haveCommand)
            return Fail("unexpected argument " + Shown(arg));
        if (arg == "points")
            options.Action = Command::Points;
        else if (arg == "png")
            options.Action = Command::Png;
        else
            return Fail("unknown command " + Shown(arg));
        haveCommand = true;
    }
    if (!haveCommand)
        return Fail("no command given");
    if (options.Action == Command::Png && options.Output.empty())
        return Fail("png needs an output file: -o FILE");
    if (options.Action == Command::Points && !options.Output.empty())
        return Fail("points writes to standard output and takes no -o");
    return {true, options, {}};
}

}  // namespace zelbrin::tool

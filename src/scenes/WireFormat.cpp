// SPDX-License-Identifier: GPL-3.0-or-later
#include "WireFormat.h"

#include "Lessons.h"
#include "Ranges.h"

namespace zelbrin::scenes {

namespace {

// Visits one primitive at a time and appends it as bare numbers: a head of six, then the fields of
// its kind. Nothing marks where an item ends, so a number added, dropped or moved in an overload
// shifts all that a reader takes after it; the layout in WireFormat.h and the page's painter have
// to change together with it.
class Flattener {
public:
    explicit Flattener(std::vector<double>& out) : out_(out) {}

    void operator()(const Polyline& p)
    {
        Head(p, p.Index, p.Stroke.Colour, p.Stroke.Width, p.Stroke.Dashed ? Dashed : 0);
        // The count goes ahead of the points because it alone tells the reader where the next item
        // starts. Three points take 6 + 1 + 6 = 13 numbers; no points leave a count of 0 and
        // nothing after it.
        Put(static_cast<double>(p.Points.size()));
        for (const PointF& point : p.Points)
            Put(point.X, point.Y);
    }
    void operator()(const Circle& c)
    {
        // No index is taken from a circle, but the 0 still fills its place, so that the head stays
        // six numbers long.
        Head(c, 0, c.Stroke.Colour, c.Stroke.Width, c.Stroke.Dashed ? Dashed : 0);
        Put(c.Centre.X, c.Centre.Y);
        Put(c.Radius);
    }
    void operator()(const Dot& d)
    {
        Head(d, 0, d.Colour, d.Width, d.Filled ? Filled : 0);
        Put(d.Centre.X, d.Centre.Y);
        Put(d.Radius);
    }
    void operator()(const Bracket& b)
    {
        Head(b, b.Index, b.Stroke.Colour, b.Stroke.Width, b.Stroke.Dashed ? Dashed : 0);
        Put(b.From.X, b.From.Y);
        Put(b.To.X, b.To.Y);
        Put(b.Side.X, b.Side.Y);
        Put(b.Depth);
    }
    void operator()(const Label& l)
    {
        // The font height travels in the head's width place, and a label sets no flags.
        Head(l, 0, l.Colour, l.Size, 0);
        Put(l.Anchor.X, l.Anchor.Y);
        // The aligns go out as their enumerators' numbers, which index the lists Vocabulary()
        // writes; the enums and those lists must keep the same order.
        Put(static_cast<double>(l.Horizontal), static_cast<double>(l.Vertical));
        // The argument count has to precede the pairs, since the wrap width comes after them. With
        // two arguments a label takes 6 + 2 + 2 + 2 + 4 + 1 = 17 numbers.
        Put(static_cast<double>(l.Text), static_cast<double>(l.Args.size()));
        for (const TextArg& arg : l.Args)
            Put(arg.Value, arg.Decimals);
        Put(l.WrapWidth);
    }
    void operator()(const FilledRect& r)
    {
        Head(r, r.Index, r.Colour, 0, r.Hatched ? Hatched : 0);
        Put(r.Left, r.Top);
        Put(r.Width, r.Height);
        // Written whether or not the rectangle is hatched, so a rectangle takes 11 numbers either
        // way; the flag says whether the colour counts.
        Put(RgbFromColour(r.HatchColour));
    }

    void operator()(const ColourBand& b)
    {
        // The head's colour is 0 because a band's colours come with its stops.
        Head(b, b.Index, 0, b.Width, b.Straight ? Straight : 0);
        Put(b.Centre.X, b.Centre.Y);
        // The radius and both ends are written for round and straight bands alike, which keeps the
        // stop count at the same place, the 14th number of the item.
        Put(b.Radius);
        Put(b.From.X, b.From.Y);
        Put(b.To.X, b.To.Y);
        Put(static_cast<double>(b.Stops.size()));
        for (const auto& [t, colour] : b.Stops)
            Put(t, RgbFromColour(colour));
    }

private:
    // The kind comes from the item's type at compile time, the role from the item itself. The
    // three pairs must add up to ItemHeadLength.
    template <typename T>
    void Head(const T& item, int index, Colour colour, double width, int flags)
    {
        Put(KindOf<T>(), static_cast<double>(item.Role));
        Put(index, RgbFromColour(colour));
        Put(width, flags);
    }
    void Put(double a) { out_.push_back(a); }
    void Put(double a, double b)
    {
        out_.push_back(a);
        out_.push_back(b);
    }

    // The vector itself, not a pointer into it, so it may reallocate as items are added. It has to
    // outlive the Flattener.
    std::vector<double>& out_;
};

std::string Number(double value) { return FormatNumber({value, 6}); }

// Gives one member without braces round it, for the caller to join with commas. A step of 0, the
// default, leaves the step key out.
std::string RangeJson(const char* name, double min, double max, double step = 0)
{
    std::string json = JsonString(name) + ":{\"min\":" + Number(min) + ",\"max\":" + Number(max);
    if (step > 0)
        json += ",\"step\":" + Number(step);
    return json + '}';
}

// Calls name with 0 to count - 1, so an entry's place in the array is the number that stands for
// it elsewhere. A count of 0 gives an empty array.
template <typename Name>
std::string List(int count, Name name)
{
    std::string json = "[";
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") + JsonString(name(i));
    return json + ']';
}

// The entries follow TextId's order, because a label and Text() give a text only by its number.
std::string TextsJson()
{
    std::string json = "[";
    for (int i = 0; i < TextIdCount; ++i) {
        const auto id = static_cast<TextId>(i);
        json += (i ? ",{\"pattern\":" : "{\"pattern\":") + JsonString(TextPattern(id));
        // The counts 1 and 2 pick the two forms: 1 for one, 2 for every other count.
        if (IsPlural(id))
            json += ",\"plural\":true,\"english\":[" + JsonString(EnglishForm(TextPattern(id), 1)) + ',' +
                    JsonString(EnglishForm(TextPattern(id), 2)) + ']';
        json += '}';
    }
    return json + ']';
}

// The ranges the page reads beside the lessons' rows: a scene's sides, the
// display's, the tone's, the phase step.
std::string RangesJson()
{
    using namespace range;
    return "{" + RangeJson("sceneSide", SceneSide.Min, SceneSide.Max) + ',' +
           RangeJson("toneSamples", ToneSamples.Min, ToneSamples.Max) + ',' +
           RangeJson("pixelRatio", PixelRatio.Min, PixelRatio.Max) + ',' + RangeJson("textScale", TextScale.Min, TextScale.Max) +
           ",\"toneSampleRate\":" + Number(ToneSampleRate) + ",\"toneLapsPerSecond\":" + Number(ToneLapsPerSecond) +
           ",\"phaseSteps\":" + Number(PhaseSteps) + '}';
}

std::string Text(TextId id) { return std::to_string(static_cast<int>(id)); }

// The full description of a control. Keys that don't apply are left out rather than written as
// null or false, so a reader has to test for their presence.
std::string ControlJson(const Control& c)
{
    std::string json = "{\"field\":" + JsonString(c.Field) + ",\"key\":" + JsonString(c.Key) +
                       ",\"option\":" + JsonString(c.Option) + ",\"kind\":" + JsonString(ControlKindName(c.Kind)) +
                       ",\"default\":" + Number(c.Default);
    if (c.Kind == ControlKind::Number || c.Kind == ControlKind::Whole)
        json += ",\"min\":" + Number(c.Range.Min) + ",\"max\":" + Number(c.Range.Max) + ",\"step\":" + Number(c.Range.Step);
    if (c.NoneIsZero)
        json += ",\"none\":0";
    if (!c.Choices.empty()) {
        json += ",\"choices\":[";
        for (size_t i = 0; i < c.Choices.size(); ++i)
            json += (i ? ",{\"name\":" : "{\"name\":") + JsonString(c.Choices[i].Name) + ",\"text\":" +
                    Text(c.Choices[i].Text) + '}';
        json += ']';
    }
    return json + ",\"label\":" + Text(c.Label) + ",\"help\":" + Text(c.Help) + '}';
}

// Names controls by field only; the full entries are in the lesson's own list of controls. The
// pointers are followed unchecked, so none may be null.
std::string FieldsJson(std::span<const Control* const> controls)
{
    return List(static_cast<int>(controls.size()), [&](int i) { return controls[i]->Field; });
}

std::string RuleJson(const SceneRule& rule)
{
    // Indexed by the rule's relation, so the names must stand in the enumerators' order, and a new
    // relation needs its name here or the index runs past the end.
    static constexpr std::string_view Relations[] = {"together", "different", "atLeastAbove"};
    return "{\"name\":" + JsonString(rule.Name) + ",\"relation\":" + JsonString(Relations[static_cast<int>(rule.Is)]) +
           ",\"controls\":[" + JsonString(rule.First->Field) + ',' + JsonString(rule.Second->Field) +
           "],\"bound\":" + Number(rule.Bound) + ",\"text\":" + Text(rule.Message) + '}';
}

std::string SceneJson(const SceneRow& scene)
{
    std::string json = "{\"name\":" + JsonString(scene.Name) + ",\"command\":" + JsonString(scene.Command) +
                       ",\"controls\":" + FieldsJson(scene.Controls) + ",\"rules\":[";
    for (size_t i = 0; i < scene.Rules.size(); ++i)
        json += (i ? "," : "") + RuleJson(scene.Rules[i]);
    return json + "]}";
}

// Each scene of the lesson lists its fields, while the controls are described once for the whole
// lesson, so scenes that share a control don't repeat it.
std::string LessonJson(const LessonRow& lesson)
{
    std::string json = "{\"name\":" + JsonString(lesson.Name) + ",\"title\":" + Text(lesson.Title) +
                       ",\"worksheet\":" + JsonString(lesson.Worksheet) +
                       ",\"worksheetTitle\":" + Text(lesson.WorksheetTitle) + ",\"scenes\":[";
    for (size_t i = 0; i < lesson.Scenes.size(); ++i)
        json += (i ? ",{\"name\":" : "{\"name\":") + JsonString(lesson.Scenes[i]->Name) +
                ",\"controls\":" + FieldsJson(lesson.Scenes[i]->Controls) + '}';
    json += "],\"controls\":[";
    for (size_t i = 0; i < lesson.Controls.size(); ++i)
        json += (i ? "," : "") + ControlJson(*lesson.Controls[i]);
    json += "],\"rules\":[";
    const std::vector<const SceneRule*> rules = RulesOf(lesson);
    for (size_t i = 0; i < rules.size(); ++i)
        json += (i ? "," : "") + RuleJson(*rules[i]);
    return json + "]}";
}

// A fragment, not an object: it starts with a comma and is only valid after another member, as
// Vocabulary() places it.
std::string LessonsJson()
{
    std::string json = ",\"look\":" + List(static_cast<int>(LookNames().size()), [](int i) { return LookNames()[i]; }) +
                       ",\"lookDefaults\":{";
    // Names and defaults are paired by position, so LookDefaults() needs an entry for each look
    // name, in the same order.
    for (size_t i = 0; i < LookNames().size(); ++i)
        json += (i ? "," : "") + JsonString(LookNames()[i]) + ':' + Number(LookDefaults()[i]);
    json += "},\"scenes\":[";
    for (size_t i = 0; i < SceneRows().size(); ++i)
        json += (i ? "," : "") + SceneJson(*SceneRows()[i]);
    json += "],\"lessons\":[";
    for (size_t i = 0; i < LessonRows().size(); ++i)
        json += (i ? "," : "") + LessonJson(LessonRows()[i]);
    return json + ']';
}

}  // namespace

// Works byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character are all
// 0x80 or above and can't be mistaken for a quote or a backslash. The surrounding quotes are added
// here, so callers add none.
std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    return quoted + '"';
}

void Flatten(const Scene& scene, std::vector<double>& out)
{
    // The scene may follow others in the same vector, so its header is found by this offset; a
    // pointer would dangle once the vector grows.
    const size_t start = out.size();
    // The leading 0 holds the length's place until the items are written.
    out.insert(out.end(), {0, double(scene.Width), double(scene.Height), double(RgbFromColour(scene.Background)),
                           double(scene.Items.size())});
    Flattener flatten(out);
    // The visit needs an overload for every alternative of Primitive, so a kind that Flattener
    // can't take fails to compile.
    for (const Primitive& item : scene.Items)
        std::visit(flatten, item);
    // Counts only this scene: one with a single circle gives 5 + 9 = 14, whatever was in the
    // vector before.
    out[start] = static_cast<double>(out.size() - start);
}

std::string Vocabulary()
{
    // These two lists are in the order of the label's align enumerators, which Flattener writes as
    // numbers.
    static const char* const Horizontal[] = {"left", "center", "right"};
    static const char* const Vertical[] = {"top", "middle", "bottom"};
    return "{\"kinds\":" + List(KindCount, KindName) +
           ",\"roles\":" + List(RoleCount, [](int i) { return RoleName(static_cast<Role>(i)); }) +
           ",\"horizontal\":" + List(3, [](int i) { return Horizontal[i]; }) +
           ",\"vertical\":" + List(3, [](int i) { return Vertical[i]; }) +
           ",\"flags\":{\"dashed\":" + Number(Dashed) + ",\"filled\":" + Number(Filled) +
           ",\"hatched\":" + Number(Hatched) + ",\"straight\":" + Number(Straight) + "}" +
           ",\"painter\":{\"dash\":" + Number(DashLength) + ",\"gap\":" + Number(DashGap) +
           ",\"hatchSpacing\":" + Number(HatchSpacing) + ",\"hatchWidth\":" + Number(HatchWidth) +
           ",\"rowSpacing\":" + Number(RowSpacing) + "}" +
           ",\"texts\":" + TextsJson() + ",\"ranges\":" + RangesJson() +
           LessonsJson() + '}';
}

}  // namespace zelbrin::scenes

#include "ui/calculator/keyboard.h"

namespace {

struct KeyButton {
    int key;
    const char *button;
};

constexpr KeyButton kKeys[] = {
    {Qt::Key_0, "bt0"},          {Qt::Key_1, "bt1"},           {Qt::Key_2, "bt2"},
    {Qt::Key_3, "bt3"},          {Qt::Key_4, "bt4"},           {Qt::Key_5, "bt5"},
    {Qt::Key_6, "bt6"},          {Qt::Key_7, "bt7"},           {Qt::Key_8, "bt8"},
    {Qt::Key_9, "bt9"},          {Qt::Key_Period, "btDS"},     {Qt::Key_Comma, "btDS"},
    {Qt::Key_Plus, "btPlus"},    {Qt::Key_Minus, "btMinus"},   {Qt::Key_Asterisk, "btMult"},
    {Qt::Key_X, "btMult"},       {Qt::Key_Slash, "btDiv"},     {Qt::Key_Colon, "btDiv"},
    {Qt::Key_Enter, "btResult"}, {Qt::Key_Return, "btResult"}, {Qt::Key_Equal, "btResult"},
    {Qt::Key_Backspace, "btC1"}, {Qt::Key_Delete, "btCE"},     {Qt::Key_Escape, "btCA"},
    {Qt::Key_I, "btImPlus"},
};

}  // namespace

const char *ButtonForKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    for (const KeyButton &k : kKeys)
        if (k.key == key)
            return k.button;
    return nullptr;
}

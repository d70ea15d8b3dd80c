// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A value of an enumeration beside the name a layout writes it by. Each
// published enumeration keeps a table of these under its declaration, which
// both reading and writing a layout go by.
template<class E>
struct TEnumName
{
    E value;
    const char *name;
};

// An enumeration and its table are written from one list, so that neither
// can lack a value the other has:
//   #define PELMORA_SHAPES(X) X(bsBox) X(bsFrame)
//   enum TShape { PELMORA_SHAPES(PELMORA_ENUMERATOR) };
//   inline constexpr TEnumName<TShape> ShapeNames[] = {PELMORA_SHAPES(PELMORA_ENUM_NAME)};
// A list whose values are given, X(name, value), uses the _VALUE forms.
#define PELMORA_ENUMERATOR(name) name,
#define PELMORA_ENUM_NAME(name) {name, #name},
#define PELMORA_ENUMERATOR_VALUE(name, value) name = (value),
#define PELMORA_ENUM_NAME_VALUE(name, value) {name, #name},

// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { cleanPastedHtml, isNearWhite, pastedStyle } from "./cleanPastedHtml";

describe("pastedStyle", () => {
  it.each([
    ["font-weight: bold", "font-weight: bold"],
    ["font-weight: 700", "font-weight: bold"],
    ["font-weight: 600", "font-weight: bold"],
    ["font-weight: 500", ""],
    ["FONT-WEIGHT: BOLD !important", "font-weight: bold"],
    ["font-style: italic", "font-style: italic"],
    ["font-style: normal", ""],
    ["text-decoration: underline overline", "text-decoration: underline"],
    ["text-decoration-line: underline", "text-decoration: underline"],
    ["text-decoration: line-through", ""],
    ["text-align: center", "text-align: center"],
    ["text-align: justify", "text-align: justify"],
    ["text-align: left", ""],
    ["color: #ffffff", "color: #1e293b"],
    ["color: rgb(255, 255, 255)", "color: #1e293b"],
    ["color: red", ""],
    ["font-family: Arial; font-size: 40px; background: black; margin: 9em", ""],
    [
      "font-weight: bold; font-style: italic; color: #fff; text-align: right",
      "font-weight: bold; font-style: italic; text-align: right; color: #1e293b",
    ],
  ])("%j → %j", (style, expected) => {
    expect(pastedStyle(style)).toBe(expected);
  });
});

describe("isNearWhite", () => {
  it.each([
    ["#fff", true],
    ["#FAFAFA", true],
    ["#c9c9c9", true],
    ["#c8c8c8", false],
    ["#ffffc8", false],
    ["rgb(201, 201, 201)", true],
    ["rgb(200, 255, 255)", false],
    ["rgba(250, 250, 250, 0.5)", true],
    ["white", false],
    ["#ffff", false],
    ["#fffffff", false],
  ])("%s → %s", (color, expected) => {
    expect(isNearWhite(color)).toBe(expected);
  });
});

describe("cleanPastedHtml", () => {
  it.each([
    [
      "white text from a dark page stays readable",
      '<p><span style="color:#fff">night</span></p>',
      '<p><span style="color: #1e293b">night</span></p>',
    ],
    ["a script link keeps its text and loses its target", '<a href="javascript:alert(1)">click</a>', "<a>click</a>"],
    ["a vbscript link with spaces before the colon", '<a href=" vbscript :x">v</a>', "<a>v</a>"],
    [
      "scripts, styles and frames go with their content",
      "<script>a()</script><style>p{}</style><iframe>f</iframe><object>o</object><p>kept</p>",
      "<p>kept</p>",
    ],
    ["meta, link and base go", '<meta charset="utf-8"><link rel="stylesheet" href="x.css"><base href="https://evil/"><p>k</p>', "<p>k</p>"],
    ["classes and event handlers go", '<p class="MsoNormal" onclick="x()" ONMOUSEOVER="y()">w</p>', "<p>w</p>"],
    [
      "a word processor's whole document",
      '<html><head><style>.x{}</style></head><body><!--StartFragment--><p class="MsoNormal" style="margin:0;font-family:Calibri"><b>Bold</b> text<o:p></o:p></p><!--EndFragment--></body></html>',
      "<p><b>Bold</b> text</p>",
    ],
    ["pictures are dropped", '<p>a<img src="https://tracker.example/p.gif">b</p>', "<p>ab</p>"],
    [
      "alignment and emphasis survive",
      '<p style="text-align:center;font-size:30px"><span style="font-weight:700;font-style:italic">x</span></p>',
      '<p style="text-align: center"><span style="font-weight: bold; font-style: italic">x</span></p>',
    ],
  ])("%s", (_label, input, expected) => {
    expect(cleanPastedHtml(input)).toBe(expected);
  });
});

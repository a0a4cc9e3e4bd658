import { describe, expect, it } from "vitest";
import { arcDisplayName, arcStatusAfterEnd, arcStatusColor, arcStatusLabel, arcTypeOf } from "./arcKinds";

describe("arcStatusAfterEnd", () => {
  it.each([
    ["dropped stays dropped when an end is set", "dropped", false, true, "dropped"],
    ["dropped stays dropped when the end is cleared", "dropped", true, false, "dropped"],
    ["setting an end closes an open arc", "open", false, true, "answered"],
    ["moving the end keeps it closed", "answered", true, true, "answered"],
    ["clearing the end reopens it", "answered", true, false, "open"],
    ["no end before and none now leaves a closed arc alone", "answered", false, false, "answered"],
    ["clearing leaves an open arc open", "open", true, false, "open"],
  ])("%s", (_, status, hadEnd, hasEnd, expected) => {
    expect(arcStatusAfterEnd(status, hadEnd, hasEnd, "answered")).toBe(expected);
  });
});

describe("status and type look", () => {
  it.each([
    ["sq", "open", "◌ Open", "#365690"],
    ["pp", "paid-off", "✓ Paid Off", "#99b898"],
    ["kn", "resolved", "✓ Resolved", "#99b898"],
    ["kn", "dropped", "– Dropped", "#64748b"],
    // Another kind's closed status is no status of this kind: it reads as open.
    ["sq", "paid-off", "◌ Open", "#365690"],
  ] as const)("%s %s", (kind, status, label, color) => {
    expect(arcStatusLabel(kind, status)).toBe(label);
    expect(arcStatusColor(kind, status)).toBe(color);
  });

  it("shows an unknown type by its own id in grey", () => {
    expect(arcTypeOf("kn", "prophecy")).toEqual({ type: "prophecy", label: "prophecy", color: "#64748b", known: false });
    expect(arcTypeOf("pp", "symbol")).toMatchObject({ label: "Symbol", color: "#f43f5e", known: true });
  });

  it.each([
    ["sq", { text: "  Who sent it? " }, "Who sent it?"],
    ["sq", { text: "", name: "not read" }, "Untitled question"],
    ["pp", { name: 42 }, "Untitled plant"],
    ["kn", {}, "Untitled knowledge"],
  ] as const)("names a %s arc", (kind, item, expected) => {
    expect(arcDisplayName(kind, item)).toBe(expected);
  });
});

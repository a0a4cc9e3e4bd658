import { describe, expect, it } from "vitest";
import { SHORTCUT_ROWS } from "../../../settings/dialog/model";
import { HOVER_HELP } from "./hoverHelpEntries";
import { PANEL_TITLE_KEYS, STARTER_CARD_KEYS, hoverKeyForPanel, hoverKeyForStarter } from "./hoverLookups";
import { hoverCardContent } from "./hoverCardContent";
import { GUIDES_WITH_CONTENT } from "./guideTargets";

const ENTRIES = Object.entries(HOVER_HELP) as [string, { title: string; body: string; learnMore?: string; shortcut?: string }][];
const SHORTCUT_FIELDS = new Set(SHORTCUT_ROWS.map((r) => r.key));

describe("the hover-help dictionary", () => {
  it.each(ENTRIES)("%s names a real shortcut field and a guide step, in one to three sentences", (_key, entry) => {
    if (entry.shortcut) expect(SHORTCUT_FIELDS).toContain(entry.shortcut);
    if (entry.learnMore) expect(entry.learnMore).toMatch(/^[a-z]+(-[a-z]+)*\/s\d\d$/);
    const sentences = entry.body.split(/(?<=[.!?])\s+/).filter(Boolean);
    expect(sentences.length).toBeGreaterThanOrEqual(1);
    expect(sentences.length).toBeLessThanOrEqual(3);
    expect(entry.body.trim()).toMatch(/[.!?]$/);
  });

  it("links only into guides that have been written", () => {
    expect(hoverCardContent("waveform")).toEqual({
      title: "Waveform",
      body: HOVER_HELP.waveform.body,
      learnMore: "reading-waveform/s01",
      shortcutId: "view_waveform",
    });
    // "tour" is not among the written guides: the card keeps its text and shortcut, not the link.
    expect(GUIDES_WITH_CONTENT.has("tour")).toBe(false);
    expect(hoverCardContent("probe")).toEqual({ title: "Probe", body: HOVER_HELP.probe.body, shortcutId: "help_probe" });
    expect(hoverCardContent("no-such-key")).toBeUndefined();
  });

  it("finds panels by title and starter cards by name, and nothing for other names", () => {
    expect(Object.values(PANEL_TITLE_KEYS).every((k) => k in HOVER_HELP)).toBe(true);
    expect(Object.values(STARTER_CARD_KEYS).every((k) => k in HOVER_HELP)).toBe(true);
    expect(hoverKeyForPanel("Questions")).toBe("sq");
    expect(hoverKeyForStarter("Note/List")).toBe("noteList");
    expect(hoverKeyForPanel("toString")).toBeUndefined();
    expect(hoverKeyForStarter("Story Questions")).toBeUndefined();
  });
});

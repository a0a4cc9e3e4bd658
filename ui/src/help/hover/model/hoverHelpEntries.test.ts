import { describe, expect, it } from "vitest";
import { SHORTCUT_ROWS } from "../../../settings/dialog/model";
import { HOVER_HELP } from "./hoverHelpEntries";
import { PANEL_TITLE_KEYS, STARTER_CARD_KEYS, hoverKeyForPanel, hoverKeyForStarter } from "./hoverLookups";
import { hoverCardContent } from "./hoverCardContent";
import { GUIDE_CONTENT } from "../../../guide/content";
import { WRITTEN_TARGETS } from "./guideTargets";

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
    // The Beat Writer's guide is not written: the card keeps its text and shortcut, not the link.
    expect(WRITTEN_TARGETS.has("tv-season/s03")).toBe(false);
    expect(hoverCardContent("view")).toEqual({ title: "View", body: HOVER_HELP.view.body });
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

  it("links to exactly the cards' steps that the guide holds", () => {
    const steps = new Set(GUIDE_CONTENT.flatMap((g) => g.guides).flatMap((g) => g.steps.map((s) => `${g.id}/${s.id}`)));
    const targets = ENTRIES.map(([, e]) => e.learnMore).filter((t): t is string => t !== undefined);
    expect([...WRITTEN_TARGETS].sort()).toEqual([...new Set(targets.filter((t) => steps.has(t)))].sort());
  });
});

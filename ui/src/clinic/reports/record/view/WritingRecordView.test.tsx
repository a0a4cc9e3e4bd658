// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { recordOf, sessionPayload, EVERY_TYPE } from "../model/testRecords";
import type { WritingRecord } from "../model";
import { WritingRecordView, type WritingRecordViewProps } from "./WritingRecordView";

const t = testRoot();

async function draw(over: Partial<WritingRecordViewProps>) {
  const props: WritingRecordViewProps = {
    record: null,
    tracking: false,
    onToggleTracking: vi.fn(),
    demo: false,
    onDemoChange: vi.fn(),
    ...over,
  };
  await act(async () => t.root.render(<WritingRecordView {...props} />));
  // Verification is asynchronous.
  await act(async () => new Promise((r) => setTimeout(r, 20)));
  return props;
}

const text = () => t.host.textContent ?? "";
const button = (label: string) => [...t.host.querySelectorAll("button")].find((b) => b.textContent === label)!;

describe("the Writing Record view", () => {
  it("invites with tracking off and no entries, and its buttons switch tracking on or show the demo", async () => {
    const props = await draw({});
    expect(text()).toContain("Show how you wrote it.");
    expect(text()).toContain("shows up, unless every later entry is rebuilt too.");
    act(() => button("Start tracking this project").click());
    act(() => button("View demo").click());
    expect(props.onToggleTracking).toHaveBeenCalledWith(true);
    expect(props.onDemoChange).toHaveBeenCalledWith(true);
    expect(t.host.querySelector(".qm-record-integrity")).toBeNull();
  });

  it.each<[string, () => Promise<WritingRecord>, string[]]>([
    [
      "an intact chain",
      () => recordOf(EVERY_TYPE),
      [
        "Verified: chain intact",
        "6 linked entries, unbroken from the first. Changing, removing or backdating an entry breaks this chain, unless every later entry is rebuilt too.",
      ],
    ],
    [
      "a changed ts",
      async () => {
        const r = JSON.parse(JSON.stringify(await recordOf(EVERY_TYPE))) as { entries: { ts: number }[] };
        r.entries[3].ts += 1;
        return r as unknown as WritingRecord;
      },
      ["Chain broken: record was altered", "Tampering detected at entry #3. The record can no longer be trusted end to end."],
    ],
  ])("reports %s", async (_name, make, lines) => {
    await draw({ record: await make(), tracking: true });
    for (const line of lines) expect(text()).toContain(line);
    expect(text()).toContain("Tracking on");
  });

  it("shows no entries yet with tracking on and an empty record", async () => {
    await draw({ record: { v: 1, createdAt: 1, entries: [] }, tracking: true });
    expect(text()).toContain("No entries yet");
    expect(text()).toContain("No writing sessions recorded yet.");
  });

  it("asks before pausing, and only Stop tracking switches off", async () => {
    const props = await draw({ record: await recordOf(EVERY_TYPE), tracking: true });
    act(() => button("Pause tracking").click());
    expect(text()).toContain("Work done while off is not recorded and appears as a gap.");
    act(() => button("Keep tracking").click());
    expect(props.onToggleTracking).not.toHaveBeenCalled();
    act(() => button("Pause tracking").click());
    act(() => button("Stop tracking").click());
    expect(props.onToggleTracking).toHaveBeenCalledWith(false);
  });

  it("lists flags and sessions newest first, names as text", async () => {
    const record = await recordOf([
      ["mark", { event: "tracking-off" }],
      ["session", sessionPayload({ start: 1_700_000_000_000, pasteCount: 1, pasteChars: 1500, inserts: 5, deletes: 9 })],
      ["session", sessionPayload({ start: 1_700_100_000_000 })],
    ]);
    await draw({ record, tracking: false });
    expect(text()).toContain("(still off)");
    expect(text()).toContain("Large paste on");
    const rows = [...t.host.querySelectorAll(".qm-record-log tbody tr")].map((r) => [...r.children].map((c) => c.textContent));
    expect(rows.map((r) => r[3])).toEqual(["+80", "−4"]);
    expect(rows[1][4]).toBe("1 (1,500c)");
    expect(rows[0][4]).toBe("–");
  });

  it("shows the demo as intact, with its example badge, and leaves it", async () => {
    const props = await draw({ demo: true });
    expect(text()).toContain("Example data");
    expect(text()).toContain("Verified: chain intact");
    expect(text()).toContain("Tracking was off from");
    act(() => button("Turn it on").click());
    expect(props.onDemoChange).toHaveBeenCalledWith(false);
    expect(props.onToggleTracking).toHaveBeenCalledWith(true);
  });
});

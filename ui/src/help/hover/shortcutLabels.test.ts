import { describe, expect, it } from "vitest";
import { ShortcutLabels } from "./shortcutLabels";

function deferredReader() {
  const calls: ((record: Record<string, unknown> | null) => void)[] = [];
  const read = () => new Promise<Record<string, unknown> | null>((resolve) => calls.push(resolve));
  return { read, calls };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

describe("the page's shortcut labels", () => {
  it("reads the accelerators once, shows a cleared one as nothing, and follows a change", async () => {
    const events = new EventTarget();
    const reader = deferredReader();
    const labels = new ShortcutLabels(reader.read, events as unknown as Window);
    let redraws = 0;
    labels.subscribe(() => redraws++);

    expect(labels.label("view_waveform")).toBe("");
    expect(labels.label("view_sq")).toBe("");
    expect(reader.calls).toHaveLength(1);
    reader.calls[0]({ version: 2, view_waveform: "CmdOrCtrl+Shift+K", view_sq: null });
    await settle();
    expect(redraws).toBe(1);
    expect(labels.label("view_waveform")).toBe("⌘⇧K");
    expect(labels.label("view_sq")).toBe("");
    expect(labels.label(undefined)).toBe("");
    expect(reader.calls).toHaveLength(1);

    events.dispatchEvent(new Event("qm-shortcuts-changed"));
    expect(labels.label("view_waveform")).toBe("");
    reader.calls[1]({ view_waveform: "CmdOrCtrl+Alt+W" });
    await settle();
    expect(labels.label("view_waveform")).toBe("⌘⌥W");
  });

  it("keeps the newer accelerators when an older reading answers last", async () => {
    const events = new EventTarget();
    const reader = deferredReader();
    const labels = new ShortcutLabels(reader.read, events as unknown as Window);
    labels.label("view_wc");
    events.dispatchEvent(new Event("qm-shortcuts-changed"));
    reader.calls[1]({ view_wc: "CmdOrCtrl+Shift+J" });
    reader.calls[0]({ view_wc: "CmdOrCtrl+Shift+W" });
    await settle();
    expect(labels.label("view_wc")).toBe("⌘⇧J");
  });

  it("shows nothing when the accelerators cannot be read", async () => {
    const labels = new ShortcutLabels(() => Promise.reject(new Error("no shell")), null);
    labels.label("view_wc");
    await settle();
    expect(labels.label("view_wc")).toBe("");
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { SHORTCUTS_CHANGED_EVENT } from "../../settings/dialog/model";
import type { BwShortcutConfig } from "./editorKeys";
import { useToolLetters } from "./useToolLetters";

const t = testRoot();

let seen: Map<string, string> = new Map();

function Probe({ load }: { load: () => Promise<BwShortcutConfig> }) {
  seen = useToolLetters(load);
  return null;
}

describe("useToolLetters", () => {
  it("reads the shortcuts again when the editor saves them", async () => {
    let focus = "Alt+Shift+E";
    const load = () => Promise.resolve({ bw_focus: focus });
    await act(async () => t.root.render(<Probe load={load} />));
    expect(seen.get("E")).toBe("bw_focus");

    focus = "Alt+Shift+J";
    await act(async () => void window.dispatchEvent(new CustomEvent(SHORTCUTS_CHANGED_EVENT)));
    expect(seen.get("J")).toBe("bw_focus");
    expect(seen.has("E")).toBe(false);
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: true }));

import type { MenuStateCommand } from "../../../bridge";
import { registerLineEditor } from "../lineEditors";
import { useLineEditMenu } from "./useLineEditMenu";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;

afterEach(() => {
  act(() => root?.unmount());
  root = null;
});

function Page({ lineEdit, send }: { lineEdit: boolean; send: (c: MenuStateCommand) => Promise<void> }) {
  useLineEditMenu(lineEdit, send);
  return null;
}

describe("the View menu's Line Editing item", () => {
  it("shows the setting, is enabled only while a readable editor is open, and is disabled when the page goes", () => {
    const sent: unknown[] = [];
    const send = async (c: MenuStateCommand) => void sent.push(c.args);
    root = createRoot(document.createElement("div"));
    act(() => root!.render(<Page lineEdit={true} send={send} />));
    act(() => registerLineEditor("writer", true));
    act(() => registerLineEditor("writer", true));
    act(() => root!.render(<Page lineEdit={false} send={send} />));
    act(() => registerLineEditor("writer", false));
    act(() => root!.unmount());
    root = null;
    expect(sent).toEqual([
      { on: true, enabled: false },
      { on: true, enabled: true },
      { on: false, enabled: true },
      { on: false, enabled: false },
      { on: false, enabled: false },
    ]);
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { createRoot } from "react-dom/client";
import { describe, expect, it, vi } from "vitest";
import { useMinWindowWidth } from "./useMinWindowWidth";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function Panels({ open, send }: { open: number; send: (width: number) => void }) {
  useMinWindowWidth(open, send);
  return null;
}

describe("useMinWindowWidth", () => {
  it("sends the width on mount and whenever the number of open panels changes, never for a repeat", () => {
    const send = vi.fn();
    const root = createRoot(document.createElement("div"));
    for (const open of [0, 0, 2, 3, 4, 1, 0]) act(() => root.render(<Panels open={open} send={send} />));
    expect(send.mock.calls.map(([w]) => w)).toEqual([1300, 1400, 1600, 1600, 1300, 1300]);
    act(() => root.unmount());
  });
});

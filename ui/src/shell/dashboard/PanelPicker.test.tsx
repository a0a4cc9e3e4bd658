// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it } from "vitest";
import type { DashboardPanelId } from "../../schedule";
import { PanelPicker } from "./PanelPicker";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = "";
});

function open(chosen: DashboardPanelId[]) {
  const changes: DashboardPanelId[][] = [];
  const host = document.createElement("div");
  document.body.appendChild(host);
  act(() => {
    root = createRoot(host);
    root.render(<PanelPicker connected offered={["char", "sq", "wc", "today"]} chosen={chosen} onChange={(next) => changes.push(next)} />);
  });
  act(() => host.querySelector<HTMLButtonElement>(".qm-dash-picker-button")!.click());
  const rows = () => [...host.querySelectorAll<HTMLButtonElement>(".qm-dash-menu-row")];
  return { host, rows, changes };
}

function pointer(el: Element, type: string, clientY: number) {
  act(() => void el.dispatchEvent(new MouseEvent(type, { bubbles: true, button: 0, clientY })));
}

describe("the panel picker", () => {
  it("lists the chosen panels first, then the others it can show, and names them on its button", () => {
    const { host, rows } = open(["wc", "char"]);
    expect(rows().map((r) => [r.textContent?.replace("Reorder", "").replace("✓", ""), r.getAttribute("aria-checked")])).toEqual([
      ["Word Count", "true"],
      ["Characters", "true"],
      ["Story Questions", "false"],
      ["Today", "false"],
    ]);
    expect(host.querySelector(".qm-dash-picker-button")?.textContent).toBe("Panels Word Count, CharactersAdd more");
  });

  it.each([
    ["a drag of 40 px down moves the first row past the second", 0, 40, ["char", "wc", "today"]],
    ["a drag of 70 px up moves the last row to the top", 2, -70, ["today", "wc", "char"]],
    ["a drag past the end stops at the last place", 0, 500, ["char", "today", "wc"]],
  ] as const)("%s", (_name, from, dy, expected) => {
    const { rows, changes } = open(["wc", "char", "today"]);
    const row = rows()[from];
    pointer(row, "pointerdown", 100);
    pointer(row, "pointermove", 100 + dy);
    pointer(row, "pointerup", 100 + dy);
    act(() => row.click());
    expect(changes).toEqual([expected]);
  });

  it("takes a press that moves less than 4 px as a click that removes the panel", () => {
    const { rows, changes } = open(["wc", "char"]);
    const row = rows()[0];
    pointer(row, "pointerdown", 100);
    pointer(row, "pointermove", 103);
    pointer(row, "pointerup", 103);
    act(() => row.click());
    expect(changes).toEqual([["char"]]);
  });

  it("closes on Escape", () => {
    const { host } = open(["wc"]);
    act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })));
    expect(host.querySelector(".qm-dash-menu")).toBeNull();
  });
});

// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { includesSheet } from "..";
import { offeredGroups } from "../model";
import { SharingLayer } from "./SharingLayer";

const t = testRoot();
const tick = (group: string) => t.host.ownerDocument.querySelector<HTMLInputElement>(`[data-group="${group}"] input`);

describe("the sheet over the page", () => {
  it("shows while Save As asks, and a new question starts from its own ticks", async () => {
    act(() => t.root.render(<SharingLayer>page</SharingLayer>));
    expect(tick("versions")).toBeNull();
    const question = { fileName: "Copy.qlmr", offered: offeredGroups(["versions", "photos"]), kept: {} };
    let first: Promise<unknown> = Promise.resolve();
    act(() => {
      first = includesSheet.ask(question);
    });
    act(() => tick("versions")?.click());
    expect(tick("versions")?.checked).toBe(false);
    let second: Promise<unknown> = Promise.resolve();
    act(() => {
      second = includesSheet.ask(question);
    });
    await expect(first).resolves.toBeNull();
    expect(tick("versions")?.checked).toBe(true);
    act(() => includesSheet.answer(["photos"]));
    await expect(second).resolves.toEqual(["photos"]);
    expect(tick("versions")).toBeNull();
    expect(t.host.textContent).toBe("page");
  });
});

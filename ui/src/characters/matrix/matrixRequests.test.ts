import { describe, expect, it } from "vitest";
import { matrixToolOf, onMatrixRequest, requestMatrixView, takeMatrixView } from "./matrixRequests";

describe("matrix window requests", () => {
  it("tells the listeners and keeps the view for a window that mounts later, once", () => {
    const heard: string[] = [];
    const stop = onMatrixRequest((v) => heard.push(v));
    requestMatrixView("focus");
    stop();
    requestMatrixView("tree");
    expect(heard).toEqual(["focus"]);
    expect(takeMatrixView()).toBe("tree");
    expect(takeMatrixView()).toBeNull();
  });

  it.each([
    ["matrix", "cmm"],
    ["focus", "cmm"],
    ["tree", "charMap"],
  ] as const)("opens %s with the %s tool", (view, tool) => {
    expect(matrixToolOf(view)).toBe(tool);
  });
});

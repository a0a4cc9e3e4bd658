import { beforeEach, describe, expect, it, vi } from "vitest";

const bridge = vi.hoisted(() => ({
  hostPickScrivPath: vi.fn<(name: string) => Promise<string | null>>(),
  hostWriteScrivPackage: vi.fn<(path: string, files: { path: string; content: string }[]) => Promise<void>>(),
}));
vi.mock("../../bridge", async (original) => ({ ...(await original<object>()), ...bridge }));

import { newBoard } from "../model";
import { exportScrivenerProject } from "./scrivenerExport";

const source = {
  projectText: () => JSON.stringify({ planners: [newBoard("Salt Coast", 1, () => "b1")], activeId: "b1" }),
  getState: () => ({ currentPath: "/home/w/Books/Salt Coast.qlmr", displayName: "Salt Coast" }),
};

beforeEach(() => {
  bridge.hostPickScrivPath.mockReset();
  bridge.hostWriteScrivPackage.mockReset();
});

describe("the Scrivener export", () => {
  it("offers the project file's name and writes the package where the writer chose", async () => {
    bridge.hostPickScrivPath.mockResolvedValue("/home/w/Out.scriv");
    bridge.hostWriteScrivPackage.mockResolvedValue(undefined);
    expect(await exportScrivenerProject(source)).toEqual({ kind: "written", path: "/home/w/Out.scriv" });
    expect(bridge.hostPickScrivPath).toHaveBeenCalledWith("Salt Coast");
    const [path, files] = bridge.hostWriteScrivPackage.mock.calls[0];
    expect(path).toBe("/home/w/Out.scriv");
    expect(files.map((f) => f.path)).toContain("Out.scrivx");
  });

  it("writes nothing when the save dialog is cancelled", async () => {
    bridge.hostPickScrivPath.mockResolvedValue(null);
    expect(await exportScrivenerProject(source)).toEqual({ kind: "cancelled" });
    expect(bridge.hostWriteScrivPackage).not.toHaveBeenCalled();
  });

  it("turns the shell's refusal into the message the error card shows", async () => {
    bridge.hostPickScrivPath.mockResolvedValue("/etc/Out.scriv");
    bridge.hostWriteScrivPackage.mockRejectedValue("refused: the path is outside the folders this application may use");
    expect(await exportScrivenerProject(source)).toEqual({
      kind: "failed",
      message: "The Scrivener project could not be saved.\n\nrefused: the path is outside the folders this application may use",
    });
  });
});

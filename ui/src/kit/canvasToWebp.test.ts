import { describe, expect, it, vi } from "vitest";
import { canvasToWebp } from "./canvasToWebp";

const canvas = (webpAnswer: string) => ({
  toDataURL: (type?: string) => (type === "image/webp" ? webpAnswer : "data:image/png;base64,PNG"),
});

describe("canvasToWebp", () => {
  it("keeps the web view's WebP, and its answer outside the desktop build", async () => {
    const encode = vi.fn();
    await expect(canvasToWebp(canvas("data:image/webp;base64,W"), 0.75, encode, true)).resolves.toBe("data:image/webp;base64,W");
    await expect(canvasToWebp(canvas("data:image/png;base64,PNG"), 0.75, encode, false)).resolves.toBe("data:image/png;base64,PNG");
    expect(encode).not.toHaveBeenCalled();
  });

  it("asks the shell with the PNG at a quality of 0 to 100 on the desktop", async () => {
    const encode = vi.fn(async () => ({ data: "ENC" }));
    await expect(canvasToWebp(canvas("data:image/png;base64,PNG"), 0.725, encode, true)).resolves.toBe("data:image/webp;base64,ENC");
    expect(encode).toHaveBeenCalledWith("data:image/png;base64,PNG", 73);
  });

  it("falls back to the web view's answer when the shell fails", async () => {
    await expect(
      canvasToWebp(canvas("data:image/png;base64,PNG"), 0.8, () => Promise.reject(new Error("the picture is empty")), true),
    ).resolves.toBe("data:image/png;base64,PNG");
  });
});

import { invoke } from "../bridge";

/**
 * Asks for the PDF's save path with the proposed file name; null when cancelled
 * or when the dialog fails. Stands in until the bridge module offers its own.
 */
export async function pickPdfPath(defaultPath: string): Promise<string | null> {
  try {
    const path = await invoke<unknown>("plugin:dialog|save", {
      defaultPath,
      filters: [{ name: "PDF", extensions: ["pdf"] }],
    });
    return typeof path === "string" && path !== "" ? path : null;
  } catch (err) {
    console.error("Host pick PDF path error:", err);
    return null;
  }
}

// Saving cards into Downloads: the selected one, or every stem of the batch
// into a folder of its own, with what the footer says meanwhile and after.

import { useEffect, useState } from "react";
import { saveToDownloads } from "../../../bridge";
import { STUDIO_SIZES, batchFolderName, cardFileName, loadPicture, stemCardFile, type StemRecord, type StudioSettings } from "../../stems";
import { backdropSource, cardArt } from "./cardArt";

export type DownloadStatus = { kind: "idle" } | { kind: "busy"; text: string } | { kind: "done"; text: string; ok: boolean };

async function saveCard(
  stem: StemRecord,
  settings: StudioSettings,
  defaults: { title: string; author: string },
  folder?: string,
): Promise<boolean> {
  const [backdrop, portrait] = await Promise.all([
    loadPicture(backdropSource(stem, settings)),
    loadPicture(settings.design.show.portrait ? stem.speakerPhoto : null),
  ]);
  const size = STUDIO_SIZES[settings.design.ratio];
  const bytes = await stemCardFile(cardArt(stem, settings, defaults, { backdrop, portrait }), size.width, size.height);
  const name = cardFileName(stem.text, settings.design);
  return (await saveToDownloads(bytes, name, settings.design.format === "jpeg" ? "image/jpeg" : "image/png", folder ?? null)) !== null;
}

export function useCardDownloads(settings: StudioSettings, defaults: { title: string; author: string }) {
  const [status, setStatus] = useState<DownloadStatus>({ kind: "idle" });
  useEffect(() => {
    if (status.kind !== "done") return;
    const t = setTimeout(() => setStatus({ kind: "idle" }), 3000);
    return () => clearTimeout(t);
  }, [status]);

  const one = async (stem: StemRecord) => {
    setStatus({ kind: "busy", text: "Saving…" });
    let ok = false;
    try {
      ok = await saveCard(stem, settings, defaults);
    } catch (err) {
      console.error("stem card:", err);
    }
    setStatus({ kind: "done", ok, text: ok ? "✓ Saved to Downloads" : "Could not save" });
  };

  const batch = async (stems: readonly StemRecord[]) => {
    const list = stems.filter((s) => s.text.trim() !== "");
    if (list.length === 0) return;
    const folder = batchFolderName(settings.brand.title || defaults.title, new Date());
    let saved = 0;
    for (let i = 0; i < list.length; i++) {
      setStatus({ kind: "busy", text: `Saving ${i + 1} of ${list.length}…` });
      try {
        if (await saveCard(list[i], settings, defaults, folder)) saved++;
      } catch (err) {
        // One stem that fails is left out; the rest are still saved.
        console.error("stem card:", list[i].id, err);
      }
    }
    setStatus({
      kind: "done",
      ok: saved === list.length,
      text: saved === list.length ? `${saved} saved to Downloads` : `${saved} of ${list.length} saved`,
    });
  };

  return { status, one, batch };
}

// The studio's state over the open project: its stems as records, its
// settings (read through the normaliser, written back to the project), and
// the pictures a card may show.

import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { charactersOf } from "../../../characters";
import { characterColor } from "../../../kit/palettes";
import { locationsOf } from "../../../locations";
import type { PanelContext } from "../../toolbar";
import { useProjectNotes } from "../../notes/view/useProjectNotes";
import {
  loadPicture,
  normaliseStudioSettings,
  stemPlacement,
  stemRecords,
  type LoadedImage,
  type StemRecord,
  type StudioSettings,
} from "../../stems";
import { readStudioSettings, writeStudioSettings, type StudioSettingsHost } from "../studioStore";

function hostOf(session: unknown): StudioSettingsHost | null {
  const s = session as Partial<StudioSettingsHost>;
  return typeof s.projectValue === "function" && typeof s.setHeldValue === "function" ? (s as StudioSettingsHost) : null;
}

export function useStudioSettings(session: unknown): [StudioSettings, (edit: (s: StudioSettings) => StudioSettings) => void] {
  const host = hostOf(session);
  const [settings, setSettings] = useState<StudioSettings>(() => (host ? readStudioSettings(host) : normaliseStudioSettings(null)));
  const update = useCallback(
    (edit: (s: StudioSettings) => StudioSettings) =>
      setSettings((s) => {
        const next = normaliseStudioSettings(edit(s));
        if (host) writeStudioSettings(host, next);
        return next;
      }),
    [host],
  );
  return [settings, update];
}

/** The project's stems as the studio shows them, with the project's character colours. */
export function useStemRecords(
  context: PanelContext,
  defaultFont: string,
): { stems: StemRecord[]; notes: ReturnType<typeof useProjectNotes> } {
  const { session, controller, board } = context;
  const notes = useProjectNotes(session, controller, board);
  const characters = useMemo(() => charactersOf(session), [session]);
  const locations = useMemo(() => locationsOf(session), [session]);
  useSyncExternalStore(
    useCallback((l: () => void) => characters.store.subscribe(l), [characters]),
    () => characters.store.get(),
  );
  const { charColors, charPhotos } = characters.records();
  const profiles = locations.get().locationProfiles;
  const stems = useMemo(
    () =>
      stemRecords(
        notes.all.map((p) => p.note),
        board,
        {
          defaultFont,
          colorOf: (n) => characterColor(n, charColors),
          characterPhoto: (n) => charPhotos[n] ?? null,
          locationPhoto: (n) => profiles[n]?.photo ?? null,
          placement: (n) => stemPlacement(board, n),
        },
      ),
    [notes.all, board, defaultFont, charColors, charPhotos, profiles],
  );
  return { stems, notes };
}

/** A picture decoded for drawing, or null while it loads or when it cannot be read. */
export function usePicture(src: string | null): LoadedImage | null {
  const [img, setImg] = useState<{ src: string; img: LoadedImage | null } | null>(null);
  useEffect(() => {
    if (!src) return;
    let live = true;
    void loadPicture(src).then((loaded) => {
      if (live) setImg({ src, img: loaded });
    });
    return () => {
      live = false;
    };
  }, [src]);
  return src && img?.src === src ? img.img : null;
}

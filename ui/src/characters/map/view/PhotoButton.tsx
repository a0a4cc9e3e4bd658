// "Change Character Photo": a JPEG or PNG becomes the character's main photo
// through the portrait step; anything else, or a failed picture, leaves the
// photo as it was and says why.

import { useRef, useState } from "react";
import { PORTRAIT_TOO_LARGE, PORTRAIT_TYPES, portraitFromFile } from "../../portraitFromFile";
import type { CharMapState } from "./useCharMap";

export function PhotoButton({ m, name }: { m: CharMapState; name: string }) {
  const input = useRef<HTMLInputElement>(null);
  const [problem, setProblem] = useState<string | null>(null);
  const take = async (file: File) => {
    if (!PORTRAIT_TYPES.includes(file.type)) return setProblem("Only JPG and PNG files are allowed.");
    try {
      const photo = await portraitFromFile(file);
      setProblem(null);
      m.characters.updateRecords({ charPhotos: { ...m.records.charPhotos, [name]: photo } });
    } catch (e) {
      setProblem(e instanceof Error && e.message === PORTRAIT_TOO_LARGE ? PORTRAIT_TOO_LARGE : "That picture could not be read.");
    }
  };
  return (
    <div className="qm-charmap-photo">
      <button type="button" className="qm-charmap-link" onClick={() => input.current?.click()}>
        Change Character Photo
      </button>
      <input
        ref={input}
        type="file"
        accept="image/jpeg,image/png"
        hidden
        onChange={(e) => {
          const file = e.target.files?.[0];
          e.target.value = "";
          if (file) void take(file);
        }}
      />
      {problem && (
        <p className="qm-charmap-hint" role="alert">
          {problem}
        </p>
      )}
    </div>
  );
}

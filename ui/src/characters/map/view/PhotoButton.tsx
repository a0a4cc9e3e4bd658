// "Change Character Photo": a JPEG or PNG becomes the character's main photo
// through the portrait step; anything else, or a failed picture, leaves the
// photo as it was and says why.

import { useRef, useState } from "react";
import { mainPhotoFromFile } from "../../mainPhoto";
import type { CharMapState } from "./useCharMap";

export function PhotoButton({ m, name }: { m: CharMapState; name: string }) {
  const input = useRef<HTMLInputElement>(null);
  const [problem, setProblem] = useState<string | null>(null);
  const take = async (file: File) => {
    const made = await mainPhotoFromFile(file);
    setProblem("problem" in made ? made.problem : null);
    // The records as they are when the picture is ready, so nothing changed meanwhile is lost.
    if ("photo" in made) m.characters.updateRecords({ charPhotos: { ...m.characters.records().charPhotos, [name]: made.photo } });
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

// The catalogue's cards, in the order the Welcome screen shows them. A card
// whose example does not ship is left off the screen.

import type { StoryExampleCard } from "./catalogue";

export const STORY_EXAMPLE_CARDS: readonly StoryExampleCard[] = [
  {
    title: "Hamlet",
    form: "Stage Play",
    byline: "William Shakespeare, about 1600 · Scene summaries",
    lead: "The tragedy of the prince who cannot make himself act, planned scene by scene across five acts, with the king's own plot kept on a board of its own.",
    explore: [
      {
        heading: "Five acts",
        body: "Twenty scene cards under their acts, each with a short summary of what happens, and the tension drawn on the waveform.",
      },
      {
        heading: "The counter-plot board",
        body: "A notebook board follows Claudius's side: managing the prince, removing him, killing him.",
      },
      { heading: "Boards as notebooks", body: "Characters and places with their themes are kept on boards of their own, off the stage." },
      {
        heading: "Threads that close",
        body: "Whether the ghost tells the truth, the poisoned cup and the sealed letters, tied to the scenes where they open and close.",
      },
    ],
    footer: "A complete play to explore",
    openLabel: "Open Hamlet",
    image: "hamlet/characters/hamlet.svg",
  },
  {
    title: "The Wizard of Oz",
    form: "Novel",
    byline: "L. Frank Baum, 1900 · Chapter summaries",
    lead: "Dorothy's road from Kansas to the Emerald City and home again, one card per chapter, with the hero's journey marked over the board.",
    explore: [
      { heading: "Structure bands", body: "The stages of the hero's journey stand over the chapters where each begins." },
      {
        heading: "The counter-plot board",
        body: "The Witch's campaign, from her sister's death to the five waves she sends, on a board of its own.",
      },
      { heading: "Boards as notebooks", body: "Characters and places with their themes are kept on notebook boards beside the book." },
      { heading: "The cast", body: "Each traveller asks the Wizard for something already theirs; their wants and fears are filled in." },
    ],
    footer: "A complete novel to explore",
    openLabel: "Open The Wizard of Oz",
    image: "Oz/characters/dorothy.svg",
  },
  {
    title: "The Adventures of Sherlock Holmes",
    form: "Season",
    byline: "Arthur Conan Doyle, 1891–92 · Six cases · Scene summaries",
    lead: "The first six cases planned as a season of television: one track per episode, a seventh for the season's spine, and a short summary on every card.",
    explore: [
      { heading: "Seven tracks", body: "Six episodes side by side, and the season's own story running beneath them." },
      { heading: "A view per episode", body: "Saved views show one case at a time, or the spine alone." },
      { heading: "Three acts across a season", body: "The method, its limits and the judgements Holmes makes when the law falls short." },
      { heading: "Boards as notebooks", body: "People, London and the development notes sit on boards of their own." },
    ],
    footer: "A full season to explore",
    openLabel: "Open Sherlock Holmes",
    image: "sherlock-holmes/characters/sherlock-holmes.svg",
  },
  {
    title: "Dracula",
    form: "Screenplay",
    byline: "After Bram Stoker, 1897 · Feature film · Scene summaries",
    lead: "The vampire's voyage to London as a feature film in four acts: a scene heading and a short summary on every card, from the mountain pass to the last light on the castle road.",
    explore: [
      { heading: "Four acts", body: "Act One, Two A, Two B and Three, with the turns where the story changes direction." },
      {
        heading: "Screenplay style",
        body: "Scenes, not chapters: the board is written in the screenplay style, with a heading on each card.",
      },
      { heading: "Boards as notebooks", body: "The cast and the places with their themes sit on boards of their own, off the script." },
      {
        heading: "Threads that close",
        body: "What the Count is, and the last box of earth, tied to the scenes where they open and pay off.",
      },
    ],
    footer: "A complete screenplay to explore",
    openLabel: "Open Dracula",
    image: "dracula/characters/count-dracula.svg",
  },
  {
    title: "Pride and Prejudice",
    form: "Novel",
    byline: "Jane Austen, 1813 · Chapter summaries",
    lead: "The courtship of Elizabeth Bennet and Mr Darcy planned chapter by chapter through its three volumes, with the turns of the story where they fall.",
    explore: [
      { heading: "Three volumes", body: "The novel's volumes stand as its acts, one card for each of its chapters." },
      {
        heading: "Movements in stacks",
        body: "The slight, the letter, the elopement and both proposals are stacked under the chapters where they happen.",
      },
      { heading: "The hero's side", body: "A second track follows what Darcy does out of Elizabeth's sight." },
      { heading: "Motives by chapter", body: "What the leads want and fear in the chapters that turn on them." },
    ],
    footer: "A complete romance to explore",
    openLabel: "Open Pride and Prejudice",
    image: "pride-and-prejudice/pride-and-prejudice.svg",
  },
  {
    title: "The Glass Key",
    form: "Short Story",
    byline: "An original noir · Complete text",
    lead: "A detective, a locked workshop and a key made of glass: a short mystery told on two tracks, small enough to read in one sitting and planned with every tool.",
    explore: [
      {
        heading: "Two tracks",
        body: "Mira's investigation and her brother's own story run side by side; the saved views show one or both.",
      },
      {
        heading: "Beats in stacks",
        body: "Each chapter is one card with its later beats stacked beneath it, a research note kept out of the text.",
      },
      {
        heading: "Questions and clues",
        body: "Who did it, what the key opens, and the clues planted early are tied to the cards where they rise and pay off.",
      },
      { heading: "The cast", body: "Five characters with wants, needs and fears, and the places where each scene happens." },
    ],
    footer: "A short story to explore",
    openLabel: "Open The Glass Key",
    image: "the-glass-key/the-glass-key.svg",
  },
];

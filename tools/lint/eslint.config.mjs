// ESLint for the page's JavaScript, run from the top of the source tree by
// scripts/lint.sh (`--config tools/lint/eslint.config.mjs`, so the paths below
// are from there).
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import js from '@eslint/js';
import globals from 'globals';

// The C++ functions the page may call, as `_cirrovane_…`: those marked
// EMSCRIPTEN_KEEPALIVE in src/web. Read from the sources, so that a call to
// one that is misspelt or gone is found here rather than in the browser.
function exportedFromCpp(folder) {
  const names = {};
  for (const entry of readdirSync(folder, {recursive: true})) {
    if (!entry.endsWith('.cpp')) continue;
    const text = readFileSync(join(folder, entry), 'utf8');
    for (const [, name] of text.matchAll(/EMSCRIPTEN_KEEPALIVE\b[^(;{}]*?\b(cirrovane_\w+)\s*\(/g)) {
      names[`_${name}`] = 'readonly';
    }
  }
  return names;
}

// The objects the library files keep the page's state in, `$Name: {...}` in
// one file and used by name in any that lists it among its __deps; and the
// one the build writes from the C++ (page_constants).
function libraryObjects(folder) {
  const names = {GameConstants: 'readonly'};
  for (const entry of readdirSync(folder, {recursive: true})) {
    if (!entry.endsWith('.js')) continue;
    const text = readFileSync(join(folder, entry), 'utf8');
    for (const [, name] of text.matchAll(/^ {2}\$(\w+):/gm)) names[name] = 'readonly';
  }
  return names;
}

// What Emscripten gives a library file: mergeInto and LibraryManager while the
// build reads it, and in the page the memory's views, the string helpers and
// the allocator the link exports (-sEXPORTED_FUNCTIONS=_main,_malloc,_free).
const emscripten = {
  mergeInto: 'readonly',
  LibraryManager: 'readonly',
  HEAP8: 'readonly',
  HEAPU8: 'readonly',
  HEAP16: 'readonly',
  HEAPU16: 'readonly',
  HEAP32: 'readonly',
  HEAPU32: 'readonly',
  HEAPF32: 'readonly',
  HEAPF64: 'readonly',
  UTF8ToString: 'readonly',
  stringToUTF8: 'readonly',
  lengthBytesUTF8: 'readonly',
  _malloc: 'readonly',
  _free: 'readonly',
};

// Names the browser defines on window that read like a local: a parameter
// renamed or dropped would silently mean the window's own.
const confusingBrowserGlobals = [
  'blur', 'close', 'closed', 'event', 'find', 'focus', 'length', 'name', 'open', 'opener',
  'origin', 'parent', 'print', 'screen', 'self', 'status', 'stop', 'top',
];

// The syntax the build's own parser takes (Debian 12's acorn 8.8).
const ecmaVersion = 2023;

// Beside the recommended rules, those that find a fault rather than a taste:
// a loose comparison, a name hidden or used before it is defined, a callback
// of map that forgets to return, a template's ${} in plain quotes, a function
// that returns a value on one path and nothing on another (C++ would read
// the nothing as 0), and a var, or a let never assigned again.
const everywhere = {
  ...js.configs.recommended.rules,
  'array-callback-return': 'error',
  'consistent-return': 'error',
  eqeqeq: 'error',
  'no-shadow': 'error',
  'no-template-curly-in-string': 'error',
  'no-use-before-define': ['error', {functions: false}],
  'no-var': 'error',
  'prefer-const': 'error',
};

export default [
  {
    files: ['src/web/**/*.js'],
    languageOptions: {
      ecmaVersion,
      sourceType: 'script',
      globals: {...globals.browser, ...emscripten, ...exportedFromCpp('src/web'),
                ...libraryObjects('src/web')},
    },
    rules: {
      ...everywhere,
      'no-restricted-globals': ['error', ...confusingBrowserGlobals.map((name) => ({
        name, message: `This is the window's ${name}; write window.${name} if that is meant.`,
      }))],
      'no-restricted-syntax': ['error',
        // Emscripten 3.1.6 names each library function by rewriting its
        // `function` keyword: an arrow or a method would be emitted unnamed.
        {
          selector: 'CallExpression[callee.name="mergeInto"] > ObjectExpression > Property' +
            ':matches([method=true], [value.type="ArrowFunctionExpression"])',
          message: 'Write a library function as `name: function (...) {...}`.',
        },
        // Only the library's entries reach the page; the rest of the file runs
        // in the build, so a helper declared beside them is not there.
        {
          selector: 'Program > :not(ExpressionStatement[expression.callee.name="mergeInto"])',
          message: 'A library file holds mergeInto(LibraryManager.library, {...}) alone.',
        },
      ],
    },
  },
  {
    // The service worker's template: its @NAME@ placeholders become a value
    // (the cache's version in a string, the list of files in an array), so
    // one stands for any value here. Lines and columns stay the template's.
    files: ['src/web/site/sw.js.in'],
    processor: {
      meta: {name: 'cirrovane-template'},
      preprocess: (text) => [text.replace(/@[A-Z_]+@/g, '0')],
      postprocess: (messages) => messages.flat(),
      supportsAutofix: false,
    },
    languageOptions: {
      ecmaVersion,
      sourceType: 'script',
      globals: globals.serviceworker,
    },
    rules: everywhere,
  },
];

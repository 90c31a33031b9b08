// The linter of the web page's scripts (web/src), run by tests/web/run.sh.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.browser, ...globals.worker },
    },
    rules: {
      'max-len': ['error', { code: 100, ignoreUrls: true }],
      eqeqeq: 'error',
      'no-var': 'error',
      'prefer-const': 'error',
    },
  },
  { files: ['**/file-note.js'], languageOptions: { sourceType: 'script' } },
  // The build writes the service worker's list of files in place of __FILES__.
  {
    files: ['**/sw.js'],
    languageOptions: { globals: { ...globals.serviceworker, __FILES__: 'readonly' } },
  },
];

function result = nwtest_oracle(script, varargin)
%NWTEST_ORACLE Run a Python cross-check script of tests/oracle and decode its JSON output.
%   result = nwtest_oracle('pagerank', 'karate', '0.15') runs tests/oracle/pagerank.py with
%   Debian's python3 (which has networkx) and returns the decoded result.
  here = fileparts(mfilename('fullpath'));
  oracle = fullfile(here, '..', 'oracle', [script '.py']);
  command = ['env -u LD_PRELOAD -u PYTHONPATH /usr/bin/python3 ' quote(oracle)];
  for k = 1:numel(varargin)
    command = [command ' ' quote(varargin{k})];
  end
  [status, output] = system(command);
  if status ~= 0
    error('nwtest_oracle: %s failed:\n%s', script, output);
  end
  result = jsondecode(output);
end

function q = quote(text)
  q = ['''' strrep(text, '''', '''\''''') ''''];
end
